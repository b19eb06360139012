// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/JapaneseFonts.h"

#include <QFont>
#include <QStringList>

#include "scene/SectorDrawing.h"

namespace korvanto {

void InstallJapaneseFontSubstitutes() {
    const QStringList gothic{"IPAPGothic", "Noto Sans CJK JP", "IPAGothic",
                             "VL PGothic", "TakaoPGothic",     "Droid Sans Fallback"};
    const QStringList mincho{"IPAPMincho", "Noto Serif CJK JP", "IPAMincho", "TakaoPMincho"};
    const QStringList meiryo{"Noto Sans CJK JP", "IPAPGothic", "IPAGothic", "VL PGothic",
                             "Droid Sans Fallback"};
    QFont::insertSubstitutions(QString::fromUtf8(kGothicFace), gothic);
    QFont::insertSubstitutions(QString::fromUtf8(kMinchoFace), mincho);
    QFont::insertSubstitutions(QString::fromUtf8(kLabelFontName), meiryo);
}

}  // namespace korvanto
