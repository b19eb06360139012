// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The presentation zoom: the controls and the picture scaled together, as if the screen's
// pixel ratio changed, for a projector or a whiteboard. The teacher's choice is kept between
// visits; a viewport narrower than the layout zooms out further until every control lies
// inside it. A change of zoom is a change of the picture's size, so it resets as a resize does.
const pageZoom = {
  steps: [0.75, 1, 1.25, 1.5, 1.75, 2, 2.5, 3],
  // Every control with the layout's margin, in CSS pixels at zoom 1.
  layout: { width: 825, height: 153 },
  key: 'korvanto.zoom',
  chosen: 1,
  zoom: 1,

  init(page) {
    this.page = page;
    try {
      const kept = Number(localStorage.getItem(this.key));
      if (this.steps.includes(kept)) this.chosen = kept;
    } catch (error) {
      // No storage (a private window, a policy): the zoom starts at 100 %.
    }
    // What the lesson reads of the page's size: the CSS pixels of the picture at this zoom.
    const viewport = page.viewport.bind(page);
    page.viewport = () => {
      this.apply();
      const { width, height } = viewport();
      return { width: Math.floor(width / this.zoom), height: Math.floor(height / this.zoom) };
    };
    page.pixelRatio = () => {
      this.apply();
      return (window.devicePixelRatio || 1) * this.zoom;
    };
    this.apply();
  },

  // The zoom in force: the chosen one, or less where the viewport is narrower.
  apply() {
    const fit = Math.min(innerWidth / this.layout.width, innerHeight / this.layout.height);
    const zoom = Math.min(this.chosen, fit);
    if (zoom === this.zoom && this.applied) return;
    this.zoom = zoom;
    this.applied = true;
    this.page.zoom = zoom;
    for (const id of ['form', 'picture', 'picture-tiles']) {
      const element = document.getElementById(id);
      element.style.transformOrigin = '0 0';
      element.style.transform = zoom === 1 ? '' : `scale(${zoom})`;
    }
    // The bars paint their thumbs at the pixels they are shown at.
    for (const bar of Object.values(this.page.bars)) bar.resized();
  },

  choose(zoom) {
    if (zoom === this.chosen) return;
    this.chosen = zoom;
    try {
      localStorage.setItem(this.key, String(zoom));
    } catch (error) {
      // Kept for this visit only.
    }
    this.apply();
    events.push({ kind: 'Resize' });  // the picture's new size resets, as a resize does
  },
  larger() { this.choose(this.steps.find((s) => s > this.chosen) ?? this.chosen); },
  smaller() { this.choose([...this.steps].reverse().find((s) => s < this.chosen) ?? this.chosen); },
  actual() { this.choose(1); },
};
