// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's queue of events for the lesson. Handlers only push; the lesson takes the events
// when it is idle (through korvanto_dispatch) or from inside a wait, where they run nested.
// Events are queued by the names of their kinds; their numbers come from the module at start.
export const events = {
  queue: [],
  module: null,
  kinds: null,
  busy: true,  // until the lesson has started
  wake: null,
  yields: [],
  channel: new MessageChannel(),
  failed: false,
  idleWaiters: [],

  push(event) {
    const last = this.queue[this.queue.length - 1];
    // Only the latest pointer position and the latest viewport matter.
    if (last && last.kind === event.kind &&
        (event.kind === 'PointerMove' || event.kind === 'Resize')) {
      this.queue[this.queue.length - 1] = event;
    } else {
      this.queue.push(event);
    }
    if (this.wake) {
      const wake = this.wake;
      this.wake = null;
      wake();
    }
    this.kick();
  },
  take() { return this.queue.shift(); },
  pending() { return this.queue.length > 0; },
  // Whether the lesson has taken every queued event and returned to the browser.
  idle() { return !this.busy && this.queue.length === 0; },
  // Resolves as soon as the lesson is idle, in the same turn of the browser.
  whenIdle() {
    return this.idle() ? Promise.resolve() : new Promise((resolve) => this.idleWaiters.push(resolve));
  },
  // The module's number for an event kind.
  number(kind) {
    const n = this.kinds[kind];
    if (n === undefined) throw new Error(`no event kind ${kind}`);
    return n;
  },

  // Runs the queued events' handlers unless the lesson is busy (it takes them itself then).
  kick() {
    if (this.busy || !this.module || this.failed || this.queue.length === 0) return;
    this.run(() => this.module.ccall('korvanto_dispatch', null, [], [], { async: true }));
  },
  run(call) {
    this.busy = true;
    let done;
    try {
      done = Promise.resolve(call());
    } catch (error) {
      done = Promise.reject(error);
    }
    return done.then(() => {
      this.busy = false;
      this.kick();
      if (this.idle()) {
        const waiters = this.idleWaiters;
        this.idleWaiters = [];
        for (const resolve of waiters) resolve();
      }
    }, (error) => {
      // A fault in the lesson must not leave the page half-working and throwing on every event.
      this.failed = true;
      console.warn('Korvanto stopped:', error);
    });
  },

  // Resolves after `ms` milliseconds, or at once when an event is queued.
  waitForEvent(ms) {
    return new Promise((resolve) => {
      const timer = setTimeout(() => {
        this.wake = null;
        resolve();
      }, ms);
      this.wake = () => {
        clearTimeout(timer);
        resolve();
      };
    });
  },
  // One turn of the browser's event loop without the clamping of zero-delay timers.
  yieldOnce() {
    return new Promise((resolve) => {
      this.yields.push(resolve);
      this.channel.port2.postMessage(0);
    });
  },
};
events.channel.port1.onmessage = () => {
  const resolve = events.yields.shift();
  if (resolve) resolve();
};
