// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the peer pages draw, taken from the page itself: its own log of surface calls (the
// recording the page tests compare with the native lesson), turned into the shapes each frame
// shows and then into the few changes that take one frame's shapes to the next.

// In the page, with its test hooks: the initial screen, the 60° preset decided with all four
// boxes ticked, then the step bar at 1 to 360. Returns the call logs (one text per stage), the
// rectangles each frame put onto the canvas (device pixels) and the picture's place.
export function recordLesson(evaluate, presetIndex = 3, trails = [0, 1, 2, 3], steps = 360) {
  return evaluate(async (presetIndex, trails, steps) => {
    const k = window.korvanto;
    const idle = async () => { while (!k.idle()) await new Promise((r) => setTimeout(r, 0)); };
    const push = async (event) => {
      k.page.events.push(event);
      await idle();
    };
    k.startRecording();
    await push({ kind: 'Press', a: 2 });
    const initial = k.takeRecording();
    k.startRecording();
    // A click ticks the option and queues its event, so the lesson reads the option it names.
    document.querySelector(`#Option1_${presetIndex} input`).click();
    await idle();
    await push({ kind: 'Press', a: 0 });
    for (const i of trails) {
      if (!k.page.ticks[i]) document.querySelector(`#Check1_${i} input`).click();
    }
    await idle();
    const decided = k.takeRecording();
    const { surface } = k.page;
    const put = surface.put;
    let rects = [];
    surface.put = function (heap, rgba, x, y, width, height) {
      rects.push([x, y, width, height]);
      return put.call(this, heap, rgba, x, y, width, height);
    };
    const frames = [];
    const puts = [];
    for (let step = 1; step <= steps; step += 1) {
      k.startRecording();
      rects = [];
      await push({ kind: 'StepBarTo', a: step });
      frames.push(k.takeRecording());
      puts.push(rects);
    }
    surface.put = put;
    const canvas = document.getElementById('picture');
    const picture = canvas.getBoundingClientRect();
    return {
      initial, decided, frames, puts,
      picture: { left: picture.left, top: picture.top, width: picture.width, height: picture.height },
      // as the surface holds it: over tiles #picture is one pixel
      device: [surface.width, surface.height],
    };
  }, presetIndex, trails, steps);
}

// "DrawDot 2 0 #000000", "PrintText #000000 \"O\"": the operation, its numbers, its colour and
// its text.
function parseLine(line) {
  const quote = line.indexOf(' "');
  const text = quote < 0 ? '' : line.slice(quote + 2, -1);
  const words = (quote < 0 ? line : line.slice(0, quote)).split(' ');
  const color = words.pop();
  return { op: words[0], numbers: words.slice(1).map(Number), color, text };
}

// Replays the logs' calls onto two lists of shapes, the persistent layer and the visible
// picture, under the surface's rules: a clear outside the persistent mode shows the layer again,
// inside it wipes both. After every stage, the visible picture's shapes.
export function shapesOf(logs) {
  let layer = [];
  let visible = [];
  let persistent = false;
  let pen = 1;
  let textColor = '#000000';
  let fontSize = 9;
  let at = [0, 0];
  let view = null;
  let background = '#ffffff';
  const draw = (shape) => {
    visible.push(shape);
    if (persistent) layer.push(shape);
  };
  const stages = [];
  for (const log of logs) {
    for (const line of log.split('\n')) {
      if (!line) continue;
      const { op, numbers: n, color, text } = parseLine(line);
      switch (op) {
        case 'SetScale': view = n; break;
        case 'SetBackground': background = color; layer = []; visible = []; break;
        case 'Clear':
          if (persistent) layer = [];
          visible = [...layer];
          break;
        case 'SetPersistent': persistent = n[0] === 1; break;
        case 'SetPenWidth': pen = n[0]; break;
        case 'SetTextColor': textColor = color; break;
        case 'SetFontSize': fontSize = n[0]; break;
        case 'SetTextPosition': at = n; break;
        case 'DrawLine': draw({ kind: 'line', style: [color, pen], at: n }); break;
        case 'DrawArc': draw({ kind: 'arc', style: [color, pen], at: n }); break;
        case 'DrawDot': draw({ kind: 'dot', style: [color, pen], at: n }); break;
        case 'FillBox': draw({ kind: 'box', style: [color], at: n }); break;
        case 'PrintText': draw({ kind: 'text', style: [textColor, fontSize, text], at }); break;
        default: break;  // Repaint, SetFontName: nothing to draw
      }
    }
    stages.push({ view, background, shapes: visible.slice() });
  }
  return stages;
}

const keyOf = (shape) => JSON.stringify([shape.kind, shape.style, shape.at]);
// What an element keeps for its whole life: its kind, and its width or its text and size. Its
// colour and place change.
const classOf = (shape) => JSON.stringify([shape.kind, shape.style.slice(1)]);

// A plan for a page that keeps its elements: each is created once with its kind and width (or
// text) and is then only moved, recoloured, shown or hidden. A shape drawn twice in one frame
// (the surface redraws the layer's figure, and a point that stands still leaves a mark at every
// ten degrees) is one element. From one frame to the next an element that shows the same shape
// is left alone; the others of its class take the new shapes, those of the same colour first, or
// are hidden.
//   { view, background, initial: [element], more: [element], decided: [change],
//     frames: [[change]] }
//   element: { id, kind, style: [colour, width] or [colour, size, text], at, visible }
//   change: [id, at] (moved, shown), [id, at, colour] (also recoloured) or [id] (hidden)
export function planPeer(logs) {
  const stages = shapesOf([logs.initial, logs.decided, ...logs.frames]);
  const elements = [];
  const showing = new Map();  // id -> key of the shape it shows
  const byClass = new Map();  // class -> ids
  const step = (shapes) => {
    const unique = new Map();
    for (const shape of shapes) if (!unique.has(keyOf(shape))) unique.set(keyOf(shape), shape);
    const changes = [];
    const wanted = new Map();  // class -> shapes not shown yet
    const kept = new Set();
    const shownKeys = new Map([...showing].map(([id, key]) => [key, id]));
    for (const [key, shape] of unique) {
      if (shownKeys.has(key)) {
        kept.add(shownKeys.get(key));
        continue;
      }
      const c = classOf(shape);
      if (!wanted.has(c)) wanted.set(c, []);
      wanted.get(c).push(shape);
    }
    for (const [c, shapes] of wanted) {
      if (!byClass.has(c)) byClass.set(c, []);
      const ids = byClass.get(c);
      // Free for a new shape: elements whose shape has gone, then hidden ones.
      const free = ids.filter((id) => showing.has(id) && !kept.has(id))
        .concat(ids.filter((id) => !showing.has(id)));
      for (const shape of shapes) {
        const color = shape.style[0];
        let i = free.findIndex((id) => elements[id].color === color);
        if (i < 0 && free.length) i = 0;
        let id;
        if (i >= 0) {
          [id] = free.splice(i, 1);
        } else {
          id = elements.length;
          elements.push({ id, kind: shape.kind, style: shape.style, at: shape.at, visible: false,
            color });
          ids.push(id);
        }
        kept.add(id);
        showing.set(id, keyOf(shape));
        if (elements[id].color === color) {
          changes.push([id, shape.at]);
        } else {
          elements[id].color = color;
          changes.push([id, shape.at, color]);
        }
      }
    }
    for (const id of [...showing.keys()]) {
      if (!kept.has(id)) {
        showing.delete(id);
        changes.push([id]);
      }
    }
    return changes;
  };
  // The initial screen's elements are created showing; the rest are made beforehand, hidden,
  // with their first shape and colour.
  step(stages[0].shapes);
  const initialCount = elements.length;
  const frames = stages.slice(1).map((stage) => step(stage.shapes));
  const created = elements.map(({ color, ...e }) => ({ ...e }));
  return {
    view: stages[0].view,
    background: stages[0].background,
    initial: created.slice(0, initialCount).map((e) => ({ ...e, visible: true })),
    more: created.slice(initialCount),
    decided: frames[0],
    frames: frames.slice(1),
  };
}
