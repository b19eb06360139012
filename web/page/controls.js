// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the page and what the lesson sees of them: each control queues the event the
// learner's use of it makes, and the lesson shows through `view` what it decided.
import { events } from './events.js';
import { surface } from './surface.js';
import { ScrollBar } from './scrollbar.js';
import { form } from './form.js';

export const page = {
  events,
  surface,
  module: null,
  state: null,  // reported only once a test listens
  frames: null,  // steps of the frames presented, while a test collects them
  frameTimes: null,
  bars: {},
  controls: null,  // the elements by the lesson's numbers of its controls

  report(state) { this.state = state; },

  // The names and numbers the module uses (PageProtocol.h) and its form, read once when it has
  // started.
  init(module, { events: kinds, controls, form: description }) {
    this.module = module;
    events.module = module;
    events.kinds = kinds;
    form.build(document.getElementById('form'), description);
    this.controls = controls.map((id) => form.element(id));
    this.options = [];
    this.checks = [];
    this.texts = { 1: form.element('Text1'), 2: form.element('Text2') };

    for (const control of form.describedWith('button')) {
      form.element(control.name).addEventListener('click',
        () => events.push({ kind: 'Press', a: control.button }));
    }
    for (const control of form.describedWith('option')) {
      const input = form.input(control.name);
      this.options[control.option] = input;
      input.addEventListener('click', () => events.push({ kind: 'Option1', a: control.option }));
    }
    // The box shows its tick at once; the drawing follows it when the lesson takes the tick (at
    // delay 0 only after the roll, as on the desktop).
    for (const control of form.describedWith('trail')) {
      const input = form.input(control.name);
      this.checks[control.trail] = input;
      input.addEventListener('click', () => {
        events.push({ kind: 'TrailBox', a: control.trail, b: input.checked ? 1 : 0 });
      });
    }
    // The step bar's value, applied when the lesson takes it: a key pressed during a wait moves
    // from the value the bar has then. The speed bar's delay in milliseconds: the lesson takes
    // its value; no handler follows its change.
    const [step, speed] = ['HScroll1', 'HScroll2'].map((name) => {
      const { bar } = form.described.find((control) => control.name === name);
      const kinds = name === 'HScroll1' ? ['StepBarTo', 'StepBarBy'] : ['SpeedBarTo', 'SpeedBarBy'];
      return new ScrollBar(form.element(name), {
        min: bar.leftEnd, max: bar.rightEnd, value: bar.initial, arrowStep: bar.arrowStep,
        pageStep: bar.pageStep,
        request: ({ by, to }) => events.push(to !== undefined ? { kind: kinds[0], a: to }
          : { kind: kinds[1], a: by }),
      });
    });
    this.bars.step = step;
    this.bars.speed = speed;

    const picture = document.getElementById('picture');
    let pressed = null;
    const at = (event) => {
      // In the lesson's pixels of the picture, whatever the zoom it is shown at.
      const box = picture.getBoundingClientRect();
      const scale = box.width > 0 ? surface.logicalWidth / box.width : 1;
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
  },

  // The layout changed: the bars measure their room again.
  laidOut() {
    for (const bar of Object.values(this.bars)) bar.resized();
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
