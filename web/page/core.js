// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Calls into the module that return at once. They may come while the lesson waits in a roll
// (Asyncify): emscripten's ccall then hands back a promise of a result that the call has already
// given, so the export is called here directly. A string handed over is copied onto the module's
// small stack, where a long one would trap it: none may take more than a few hundred bytes.
const longestString = 256;  // bytes of UTF-8, with its end

export function callCore(module, name, returns, types, args) {
  const stack = module.stackSave();
  try {
    const values = args.map((arg, i) => {
      if (types[i] !== 'string') return arg;
      const bytes = typeof arg === 'string' ? module.lengthBytesUTF8(arg) + 1 : Infinity;
      if (bytes > longestString) throw new RangeError(`${name}: a string too long to hand over`);
      const at = module.stackAlloc(bytes);
      module.stringToUTF8(arg, at, bytes);
      return at;
    });
    const result = module[`_${name}`](...values);
    return returns === 'string' ? module.UTF8ToString(result) : result;
  } finally {
    module.stackRestore(stack);
  }
}
