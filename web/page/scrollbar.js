// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A horizontal scroll bar as the desktop has it: two arrow buttons (the arrow step), the track
// beside the thumb (the page step), and the thumb, whose drag asks for its value on release only.
// `min` is the value at the left end and may exceed `max`. The bar shows `value`; what the
// learner does is handed to `request` as a move by some steps ({ by }) or to a value ({ to }),
// and whoever owns the value decides it, when it handles the request. The bar's size and its
// arrows' are the page's layout and style; the thumb is as wide as an arrow.
import { handsOverBitmaps } from './bitmaps.js';

export class ScrollBar {
  constructor(element, { min, max, value, arrowStep, pageStep, request }) {
    this.element = element;
    this.min = min;
    this.max = max;
    this.value = value;
    this.arrowStep = arrowStep;
    this.pageStep = pageStep;
    this.request = request;
    this.sign = max >= min ? 1 : -1;

    element.setAttribute('role', 'scrollbar');
    element.setAttribute('aria-orientation', 'horizontal');
    element.setAttribute('aria-valuemin', String(Math.min(min, max)));
    element.setAttribute('aria-valuemax', String(Math.max(min, max)));
    const left = document.createElement('div');
    const track = document.createElement('div');
    const face = document.createElement('canvas');
    const right = document.createElement('div');
    left.className = 'arrow';
    right.className = 'arrow';
    left.textContent = '◀';
    right.textContent = '▶';
    track.className = 'track';
    face.className = 'face';
    track.appendChild(face);
    element.append(left, track, right);
    this.arrow = left;
    this.track = track;
    this.face = face;
    this.faceContext = null;
    this.faceShown = null;  // where bitmaps are handed over
    this.grabbed = false;

    this.repeating(left, () => this.step(-this.arrowStep));
    this.repeating(right, () => this.step(this.arrowStep));
    // Beside the thumb, the track steps a page at a time toward the pointer.
    this.repeating(track, (event) => {
      const x = this.trackX(event);
      if (x < this.placedAt) this.step(-this.pageStep);
      else if (x >= this.placedAt + this.thumbWidth()) this.step(this.pageStep);
    }, (event) => !this.onThumb(event));
    this.dragging();
    element.addEventListener('keydown', (event) => this.key(event));
    this.room = null;
    this.placedAt = null;
    this.shownValue = null;
    // The thumb is first placed when the observer first tells, after the page's first layout:
    // measured before it, the bar would lay out the page while it is still being built.
    this.laidOut = false;
    // A new size of the page or of the bar moves the thumb's room; the observer tells after
    // layout, before the paint.
    new ResizeObserver(() => {
      this.laidOut = true;
      this.resized();
    }).observe(track);
    this.show(value);
  }

  // Toward the right end for a positive count.
  step(count) { this.request({ by: this.sign * count }); }
  ask(value) { this.request({ to: Math.round(value) }); }

  // The value that a request gives when applied to `value`.
  resolve(value, { by, to }) {
    const low = Math.min(this.min, this.max);
    const high = Math.max(this.min, this.max);
    return Math.min(high, Math.max(low, to !== undefined ? to : value + by));
  }

  // Called once a frame during a roll, so it touches the page only where something changed:
  // the value's attribute when the value does, the thumb's picture when its pixel does, and the
  // room for the thumb measured only after the bar's size may have changed.
  show(value) {
    if (value !== this.shownValue) {
      this.shownValue = value;
      this.element.setAttribute('aria-valuenow', String(value));
    }
    this.value = value;
    this.place((value - this.min) / (this.max - this.min));
  }

  // The thumb is painted on the track's canvas, not moved as an element: in Chromium a moved
  // element, even by a transform on a layer of its own, makes the page's layers be worked out
  // anew each frame it moves (figures in bench/web/README.md).
  place(fraction) {
    this.fraction = fraction;
    if (!this.laidOut) return;
    if (this.room === null) this.measure();
    const x = Math.round(this.room * Math.min(1, Math.max(0, fraction)));
    if (x !== this.placedAt) {
      this.placedAt = x;
      this.paint();
    }
  }

  // In CSS pixels, as laid out at the zoom in force: not rounded to whole ones.
  thumbWidth() { return this.arrow.getBoundingClientRect().width; }
  trackWidth() { return this.track.getBoundingClientRect().width; }
  roomNow() { return this.trackWidth() - this.thumbWidth(); }

  // The bar was shown, hidden or laid out anew: measure again at the next placing.
  resized() {
    this.room = null;
    this.placedAt = null;
    this.place(this.fraction);
  }

  // The thumb's room, and the canvas at the device pixels of the track as shown, with the bar's
  // colours from its style.
  measure() {
    this.thumb = this.thumbWidth();
    this.room = Math.max(0, this.roomNow());
    this.scale = window.devicePixelRatio || 1;
    this.face.width = Math.max(1, Math.round(this.trackWidth() * this.scale));
    this.face.height = Math.max(1, Math.round(this.track.clientHeight * this.scale));
    // Painted whole each time, so a bitmap handed over needs nothing kept from the one before:
    // in Chromium a 2D canvas is copied every frame, a handed-over bitmap only when it comes.
    if (handsOverBitmaps) {
      this.faceShown = this.faceShown || this.face.getContext('bitmaprenderer');
      this.faceContext = new OffscreenCanvas(this.face.width, this.face.height)
        .getContext('2d', { alpha: false });
    } else {
      this.faceContext = this.face.getContext('2d', { alpha: false });
    }
    const style = getComputedStyle(this.element);
    this.look = Object.fromEntries(['track', 'thumb', 'thumb-edge', 'thumb-grabbed']
      .map((name) => [name, style.getPropertyValue(`--${name}`).trim()]));
  }

  paint() {
    const ctx = this.faceContext;
    if (!ctx) return;
    const { width, height } = this.face;
    ctx.fillStyle = this.look.track;
    ctx.fillRect(0, 0, width, height);
    const left = Math.round(this.placedAt * this.scale);
    const right = Math.round((this.placedAt + this.thumb) * this.scale);
    const edge = Math.max(1, Math.round(this.scale));
    ctx.fillStyle = this.look['thumb-edge'];
    ctx.fillRect(left, 0, right - left, height);
    ctx.fillStyle = this.look[this.grabbed ? 'thumb-grabbed' : 'thumb'];
    ctx.fillRect(left + edge, edge, right - left - 2 * edge, height - 2 * edge);
    if (this.faceShown) this.faceShown.transferFromImageBitmap(ctx.canvas.transferToImageBitmap());
  }

  // Where the pointer is along the track, in CSS pixels.
  trackX(event) {
    return event.clientX - this.track.getBoundingClientRect().left;
  }

  onThumb(event) {
    const x = this.trackX(event);
    return this.placedAt !== null && x >= this.placedAt && x < this.placedAt + this.thumb;
  }

  // Acts at once on a press, then again and again while the press is held.
  repeating(target, act, accept = () => true) {
    let timer = null;
    const stop = () => {
      clearTimeout(timer);
      timer = null;
    };
    target.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || !accept(event)) return;
      event.preventDefault();
      this.element.focus({ preventScroll: true });
      target.setPointerCapture(event.pointerId);
      act(event);
      const again = (delay) => {
        timer = setTimeout(() => {
          act(event);
          again(50);
        }, delay);
      };
      again(400);
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      target.addEventListener(type, stop);
    }
  }

  // A press on the thumb drags it; its value is asked for on release.
  dragging() {
    const track = this.track;
    let grab = null;
    const fraction = (event) => {
      const room = this.roomNow();
      return room > 0 ? Math.min(1, Math.max(0, (this.trackX(event) - grab) / room)) : 0;
    };
    track.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || !this.onThumb(event)) return;
      event.preventDefault();
      this.element.focus({ preventScroll: true });
      track.setPointerCapture(event.pointerId);
      grab = this.trackX(event) - this.placedAt;
      this.grabbed = true;
      this.paint();
    });
    track.addEventListener('pointermove', (event) => {
      if (grab !== null) this.place(fraction(event));
    });
    const release = (event, commit) => {
      if (grab === null) return;
      const at = fraction(event);
      grab = null;
      this.grabbed = false;
      this.paint();
      this.show(this.value);  // the value follows the request, if any
      if (commit) this.ask(this.min + at * (this.max - this.min));
    };
    track.addEventListener('pointerup', (event) => release(event, true));
    track.addEventListener('pointercancel', (event) => release(event, false));
  }

  key(event) {
    const moves = {
      ArrowLeft: -this.arrowStep, ArrowUp: -this.arrowStep,
      ArrowRight: this.arrowStep, ArrowDown: this.arrowStep,
      PageUp: -this.pageStep, PageDown: this.pageStep,
    };
    if (event.key in moves) {
      this.step(moves[event.key]);
    } else if (event.key === 'Home') {
      this.ask(this.min);
    } else if (event.key === 'End') {
      this.ask(this.max);
    } else {
      return;
    }
    event.preventDefault();
  }
}
