// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the page and what the lesson sees of them.
const page = {
  events,
  surface,
  state: null,  // reported only once a test listens
  frames: null,  // steps of the frames presented, while a test collects them
  frameTimes: null,
  bars: {},
  controls: null,  // the elements by the lesson's numbers of its controls

  viewport() {
    return { width: window.innerWidth, height: window.innerHeight };
  },
  report(state) { this.state = state; },

  // The names and numbers the module uses (PageProtocol.h), read once when it has started.
  useProtocol({ events: kinds, controls }) {
    events.kinds = kinds;
    this.controls = controls.map((id) => document.getElementById(id));
  },

  init() {
    const $ = (id) => document.getElementById(id);
    surface.init($('picture'));

    this.options = [0, 1, 2, 3].map((i) => $(`Option1_${i}`).querySelector('input'));
    this.checks = [0, 1, 2, 3].map((i) => $(`Check1_${i}`).querySelector('input'));
    this.texts = { 1: $('Text1'), 2: $('Text2') };

    // A press by the button's number: Command1 is 0.
    for (const n of [1, 2, 3, 4, 5]) {
      $(`Command${n}`).addEventListener('click', () => events.push({ kind: 'Press', a: n - 1 }));
    }
    this.options.forEach((input, i) => {
      input.addEventListener('click', () => events.push({ kind: 'Option1', a: i }));
    });
    // The box shows its tick at once; the drawing follows it when the lesson takes the tick (at
    // delay 0 only after the roll, as on the desktop).
    this.checks.forEach((input, i) => {
      input.addEventListener('click', () => {
        events.push({ kind: 'TrailBox', a: i, b: input.checked ? 1 : 0 });
      });
    });
    this.bars.step = new ScrollBar($('HScroll1'), {
      min: 0, max: 360, value: 0, arrowStep: 1, pageStep: 1,
      // Applied when the lesson takes it: a key pressed during a wait moves from the value the
      // bar has then.
      request: ({ by, to }) => events.push(to !== undefined ? { kind: 'StepBarTo', a: to }
        : { kind: 'StepBarBy', a: by }),
    });
    // The delay in milliseconds: 30 at the left, 0 at the right. The lesson takes its value; no
    // handler follows its change.
    this.bars.speed = new ScrollBar($('HScroll2'), {
      min: 30, max: 0, value: 15, arrowStep: 10, pageStep: 1,
      request: ({ by, to }) => events.push(to !== undefined ? { kind: 'SpeedBarTo', a: to }
        : { kind: 'SpeedBarBy', a: by }),
    });

    const picture = $('picture');
    let pressed = null;
    const at = (event) => {
      // In the picture's own CSS pixels, whatever the presentation zoom scales it by.
      const box = picture.getBoundingClientRect();
      const scale = box.width > 0 ? picture.offsetWidth / box.width : 1;
      return { a: (event.clientX - box.left) * scale, b: (event.clientY - box.top) * scale };
    };
    picture.addEventListener('pointerdown', (event) => {
      if (!event.isPrimary || pressed !== null) return;
      event.preventDefault();
      pressed = event.pointerId;
      try {
        picture.setPointerCapture(event.pointerId);
      } catch (e) {
        // A pointer that is already gone cannot be captured; its release still comes.
      }
      events.push({ kind: 'PointerDown', ...at(event) });
    });
    picture.addEventListener('pointermove', (event) => {
      if (event.pointerId === pressed) events.push({ kind: 'PointerMove', ...at(event) });
    });
    const release = (event) => {
      if (event.pointerId !== pressed) return;
      pressed = null;
      events.push({ kind: 'PointerUp', ...at(event) });
    };
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      picture.addEventListener(type, release);
    }
    picture.addEventListener('contextmenu', (event) => event.preventDefault());
    // No gestures from a finger on the picture: a fling the browser saw there would swallow the
    // next tap on a button.
    for (const type of ['touchstart', 'touchmove']) {
      picture.addEventListener(type, (event) => event.preventDefault(), { passive: false });
    }
    window.addEventListener('resize', () => events.push({ kind: 'Resize' }));
  },

  // --- what the lesson reads and sets ---
  view: {
    showTrail(i, checked) { page.checks[i].checked = checked; },
    showSpeed(value) { page.bars.speed.show(value); },
    setStepBar(value) { page.bars.step.show(value); },
    setText(which, text) { page.texts[which].value = text; },
    optionSelected(i) { return page.options[i].checked; },
    deselectOptions() { for (const o of page.options) o.checked = false; },
    setVisible(control, visible) {
      const element = page.controls[control];
      if (element.hidden === !visible) return;
      element.hidden = !visible;
      // A bar laid out while hidden has no width to place its thumb in.
      for (const bar of Object.values(page.bars)) {
        if (bar.element === element && visible) bar.resized();
      }
    },
    // Called only while a test listens.
    presented(step, immediately) {
      if (immediately && page.frames) {
        page.frames.push(step);
        page.frameTimes.push(performance.now());
      }
    },
  },
};
