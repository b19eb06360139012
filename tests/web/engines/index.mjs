// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engines the page's tests run in, and what each driver can do beyond clicks, keys, the
// mouse at whole CSS pixels and scripts: touch input, a device pixel ratio of 2, a script before
// the page's own, the pointer between pixels (WebDriver's actions take whole pixels), a right
// click whose release reaches the page (WebKit's driver sends none after the context menu), the
// Fullscreen API (WebKit's MiniBrowser never goes full screen), and what only Playwright
// reaches: a download's file, the clipboard's permissions and the print media.
export const engines = {
  chromium: { can: ['touch', 'deviceScale', 'initScript', 'subpixelPointer', 'contextClick',
    'fullScreen', 'download', 'clipboard', 'printMedia'], load: () => import('./chromium.mjs') },
  firefox: { can: ['touch', 'deviceScale', 'initScript', 'contextClick', 'fullScreen'],
    load: () => import('./firefox.mjs') },
  webkit: { can: ['initScript'], load: () => import('./webkit.mjs') },
};
