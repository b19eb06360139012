// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace korvanto {

// The application's style with the parts the form sizes drawn at its zoom: the option buttons'
// and check boxes' indicators where the layout keeps room for them, with the gap before the
// caption, and the scroll bars' arrows and least thumb.
class ZoomedStyle final : public QProxyStyle {
    Q_OBJECT
  public:
    ZoomedStyle();

    double zoom() const { return zoom_; }
    void setZoom(double zoom) { zoom_ = zoom; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;

  private:
    double zoom_ = 1.0;
};

}  // namespace korvanto
