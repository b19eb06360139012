// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording/TeeSurface.h"

namespace korvanto {

// Repeats each drawing or state call on two surfaces through Both: the main one first, then the
// attached copy if there is one. Only the client size is not shared, as it is read from the main
// surface alone. Nothing is stored or replayed, so a copy attached midway misses the scale, pen
// and font set before; attach it ahead of the calls it needs.
void TeeSurface::SetScale(double left, double top, double right, double bottom) {
    Both([&](DrawingSurface& s) { s.SetScale(left, top, right, bottom); });
}
void TeeSurface::SetBackground(Color color) {
    Both([&](DrawingSurface& s) { s.SetBackground(color); });
}
void TeeSurface::Clear() {
    Both([&](DrawingSurface& s) { s.Clear(); });
}
void TeeSurface::SetPersistent(bool on) {
    Both([&](DrawingSurface& s) { s.SetPersistent(on); });
}
// Passed to the copy too, so that a recording shows where each repaint fell among the drawing
// calls.
void TeeSurface::Repaint() {
    Both([&](DrawingSurface& s) { s.Repaint(); });
}
void TeeSurface::SetPenWidth(int pixels) {
    Both([&](DrawingSurface& s) { s.SetPenWidth(pixels); });
}
void TeeSurface::DrawLine(float x1, float y1, float x2, float y2, Color color) {
    Both([&](DrawingSurface& s) { s.DrawLine(x1, y1, x2, y2, color); });
}
void TeeSurface::FillBox(float x1, float y1, float x2, float y2, Color color) {
    Both([&](DrawingSurface& s) { s.FillBox(x1, y1, x2, y2, color); });
}
void TeeSurface::DrawArc(float cx, float cy, float radius, Color color, float start, float end) {
    Both([&](DrawingSurface& s) { s.DrawArc(cx, cy, radius, color, start, end); });
}
void TeeSurface::DrawDot(float x, float y, Color color) {
    Both([&](DrawingSurface& s) { s.DrawDot(x, y, color); });
}
void TeeSurface::SetTextColor(Color color) {
    Both([&](DrawingSurface& s) { s.SetTextColor(color); });
}
void TeeSurface::SetFontSize(float points) {
    Both([&](DrawingSurface& s) { s.SetFontSize(points); });
}
// Capturing by reference is enough, as Both runs the lambda before it returns and keeps nothing.
void TeeSurface::SetFontName(const std::string& name) {
    Both([&](DrawingSurface& s) { s.SetFontName(name); });
}
void TeeSurface::SetTextPosition(float x, float y) {
    Both([&](DrawingSurface& s) { s.SetTextPosition(x, y); });
}
void TeeSurface::PrintText(const std::string& text) {
    Both([&](DrawingSurface& s) { s.PrintText(text); });
}

}  // namespace korvanto
