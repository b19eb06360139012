// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AboutDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ProgramInfo.h"

namespace korvanto {

QString AboutDialog::Text() {
    // The two-argument arg() fills %1 and %2 in a single pass, so a percent sign inside the
    // version cannot be taken for a placeholder.
    return QStringLiteral(
               "<h2>Korvanto %1</h2>"
               "<p>扇形を直線にそってすべらないように転がし、点O・点A・点Bの動きを調べる"
               "学習用のプログラムです。</p>"
               "<p><b>使い方</b></p>"
               "<ol>"
               "<li>「半円」「中心角120°」「中心角90°」「中心角60°」から形を選ぶか、"
               "点Ａをマウスまたは指でドラッグして扇形を変形します。</li>"
               "<li>「扇形の決定」で形を決めます。</li>"
               "<li>「１回転がす」で次の区切りまで、「１回戻す」で前の区切りまで、"
               "「最後まで転がす」で最後まで転がします。スクロールバーで好きな位置を表示できます。"
               "「スピード」は左ほど遅く、右ほど速くなります。</li>"
               "<li>「点Oの軌跡」「点Aの軌跡」「点Bの軌跡」「点線表示」で軌跡を表示します。</li>"
               "<li>「初期画面へ」で最初の画面に戻ります。ウィンドウの大きさを変えたときも"
               "最初の画面に戻るので、全画面表示は形を決める前に切り替えてください。</li>"
               "</ol>"
               "<p><b>絵の取り出し</b>（絵の上で右クリック、タッチ画面では長押し）<br>"
               "Ctrl+C 画像をコピー　Ctrl+S 画像を保存（PNG・SVG・PDF）　Ctrl+P 印刷<br>"
               "F11 全画面表示（Esc で戻る）　F1 このプログラムについて</p>"
               "<p>%2<br>"
               "GNU 一般公衆利用許諾書 (GPL) バージョン 3 またはそれ以降 (GPL-3.0-or-later) の"
               "もとで配布する自由ソフトウェアです。保証は一切ありません。<br>"
               "<a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">"
               "https://www.gnu.org/licenses/gpl-3.0.html</a></p>")
        .arg(QString::fromLatin1(kProgramVersion), QString::fromUtf8(kCopyrightLine));
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("このプログラムについて"));
    auto* text = new QLabel(Text(), this);
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    // Without this a click on the licence link would only emit linkActivated, which nothing here
    // handles.
    text->setOpenExternalLinks(true);
    text->setMinimumWidth(520);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
    // Close has the reject role, so the box emits rejected, not accepted, when it is pressed.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}

}  // namespace korvanto
