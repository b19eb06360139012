// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A horizontal scroll bar as the desktop has it: two arrow buttons (the arrow step), the track
// beside the thumb (the page step), and the thumb, whose drag asks for its value on release only.
// `min` is the value at the left end and may exceed `max`. The bar shows `value`; what the
// learner does is handed to `request` as a move by some steps ({ by }) or to a value ({ to }),
// and whoever owns the value decides it, when it handles the request.
class ScrollBar {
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
    const thumb = document.createElement('div');
    const right = document.createElement('div');
    left.className = 'arrow';
    right.className = 'arrow';
    left.textContent = '◀';
    right.textContent = '▶';
    track.className = 'track';
    thumb.className = 'thumb';
    track.appendChild(thumb);
    element.append(left, track, right);
    this.track = track;
    this.thumb = thumb;

    this.repeating(left, () => this.step(-this.arrowStep));
    this.repeating(right, () => this.step(this.arrowStep));
    this.repeating(track, (event) => {
      const thumbBox = thumb.getBoundingClientRect();
      if (event.clientX < thumbBox.left) this.step(-this.pageStep);
      else if (event.clientX >= thumbBox.right) this.step(this.pageStep);
    }, (event) => event.target === track);
    this.dragging(thumb);
    element.addEventListener('keydown', (event) => this.key(event));
    this.room = null;
    this.placedAt = null;
    this.shownValue = null;
    // A new size of the page or of the bar moves the thumb's room; the observer tells after
    // layout, before the paint.
    new ResizeObserver(() => this.resized()).observe(track);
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
  // the value's attribute when the value does, the thumb by a transform (no layout), and the
  // room for the thumb measured only after the bar's size may have changed.
  show(value) {
    if (value !== this.shownValue) {
      this.shownValue = value;
      this.element.setAttribute('aria-valuenow', String(value));
    }
    this.value = value;
    this.place((value - this.min) / (this.max - this.min));
  }

  place(fraction) {
    this.fraction = fraction;
    if (this.room === null) this.room = Math.max(0, this.roomNow());
    const x = Math.round(this.room * Math.min(1, Math.max(0, fraction)));
    if (x !== this.placedAt) {
      this.placedAt = x;
      this.thumb.style.transform = `translateX(${x}px)`;
    }
  }

  roomNow() { return this.track.clientWidth - this.thumb.offsetWidth; }

  // The bar was shown, hidden or laid out anew: measure again at the next placing.
  resized() {
    this.room = null;
    this.place(this.fraction);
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

  dragging(thumb) {
    let grab = null;
    const fraction = (event) => {
      const room = this.roomNow();
      const x = event.clientX - this.track.getBoundingClientRect().left - grab;
      return room > 0 ? Math.min(1, Math.max(0, x / room)) : 0;
    };
    thumb.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      event.stopPropagation();
      this.element.focus({ preventScroll: true });
      thumb.setPointerCapture(event.pointerId);
      grab = event.clientX - thumb.getBoundingClientRect().left;
      thumb.classList.add('dragging');
    });
    thumb.addEventListener('pointermove', (event) => {
      if (grab !== null) this.place(fraction(event));
    });
    const release = (event, commit) => {
      if (grab === null) return;
      const at = fraction(event);
      grab = null;
      thumb.classList.remove('dragging');
      this.show(this.value);  // the value follows the request, if any
      if (commit) this.ask(this.min + at * (this.max - this.min));
    };
    thumb.addEventListener('pointerup', (event) => release(event, true));
    thumb.addEventListener('pointercancel', (event) => release(event, false));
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
