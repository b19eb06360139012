<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Korvanto developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="Label1">
        <source>Roll the sector along the line without slipping.</source>
        <translation>扇形を直線にそってすべらないように転がしていきます。</translation>
    </message>
    <message id="Label2">
        <source>Slow ⇔ Fast</source>
        <translation>スピード　遅⇔速</translation>
    </message>
    <message id="Label3">
        <source>Drag point A to change the sector's shape.</source>
        <translation>点Ａはドラッグし、扇形を変形することができます。</translation>
    </message>
    <message id="Command1">
        <source>Decide shape</source>
        <translation>扇形の決定</translation>
    </message>
    <message id="Command2">
        <source>Roll to end</source>
        <translation>最後まで転がす</translation>
    </message>
    <message id="Command3">
        <source>Start over</source>
        <translation>初期画面へ</translation>
    </message>
    <message id="Command4">
        <source>Back</source>
        <translation>１回戻す</translation>
    </message>
    <message id="Command5">
        <source>Roll</source>
        <translation>１回転がす</translation>
    </message>
    <message id="Option1_0">
        <source>Semicircle</source>
        <translation>半円</translation>
    </message>
    <message id="Option1_1">
        <source>Central angle 120°</source>
        <translation>中心角120°</translation>
    </message>
    <message id="Option1_2">
        <source>Central angle 90°</source>
        <translation>中心角90°</translation>
    </message>
    <message id="Option1_3">
        <source>Central angle 60°</source>
        <translation>中心角60°</translation>
    </message>
    <message id="Check1_0">
        <source>Trail of O</source>
        <translation>点Oの軌跡</translation>
    </message>
    <message id="Check1_1">
        <source>Trail of A</source>
        <translation>点Aの軌跡</translation>
    </message>
    <message id="Check1_2">
        <source>Trail of B</source>
        <translation>点Bの軌跡</translation>
    </message>
    <message id="Check1_3">
        <source>Dotted</source>
        <translation>点線表示</translation>
    </message>
    <message id="StepBarName">
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message id="SpeedBarName">
        <source>Speed</source>
        <translation>スピード</translation>
    </message>
    <message id="PictureName">
        <source>The sector. Drag point A to change its shape.</source>
        <translation>扇形の図。点Ａをドラッグして形を変えられます。</translation>
    </message>
    <message id="LanguageName">
        <source>English</source>
        <translation>日本語</translation>
    </message>
    <message id="MenuCopy">
        <source>Copy picture</source>
        <translation>画像をコピー</translation>
    </message>
    <message id="MenuSave">
        <source>Save picture…</source>
        <translation>画像を保存…</translation>
    </message>
    <message id="MenuPrint">
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message id="MenuFullScreen">
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message id="MenuAbout">
        <source>About this program</source>
        <translation>このプログラムについて</translation>
    </message>
    <message id="MenuLanguage">
        <source>Language / 言語</source>
        <translation>言語 / Language</translation>
    </message>
    <message id="SaveTitle">
        <source>Save picture</source>
        <translation>画像を保存</translation>
    </message>
    <message id="SavePngFilter">
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message id="SaveSvgFilter">
        <source>SVG image (*.svg)</source>
        <translation>SVG 画像 (*.svg)</translation>
    </message>
    <message id="SavePdfFilter">
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message id="PrintTitle">
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message id="AboutClose">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="CopyrightLine">
        <source>Copyright (C) 2026 The Korvanto developers</source>
        <translation>Copyright (C) 2026 Korvanto 開発者一同</translation>
    </message>
    <message id="AboutText">
        <source>&lt;h2&gt;Korvanto %1&lt;/h2&gt;&lt;p&gt;A program for learning: it rolls a circular sector along a straight line without slipping, to study how the points O, A and B move.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How to use it&lt;/b&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Choose a shape from “Semicircle”, “Central angle 120°”, “Central angle 90°” and “Central angle 60°”, or drag point A with the mouse or a finger to change the sector.&lt;/li&gt;&lt;li&gt;“Decide shape” fixes the shape.&lt;/li&gt;&lt;li&gt;“Roll” rolls to the next stop, “Back” back to the one before, “Roll to end” to the end. The scroll bar shows any position. The speed bar is slower to the left and faster to the right.&lt;/li&gt;&lt;li&gt;“Trail of O”, “Trail of A”, “Trail of B” and “Dotted” show the trails.&lt;/li&gt;&lt;li&gt;“Start over” returns to the first screen. Changing the size of the window also returns to the first screen, so switch to full screen before deciding the shape.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;b&gt;Taking the picture out&lt;/b&gt; (right click on the picture, or a long press on a touch screen)&lt;br&gt;Ctrl+C Copy picture　Ctrl+Shift+C Copy figure　Ctrl+Shift+L Copy command for this state&lt;br&gt;Ctrl+S Save picture (PNG, SVG, PDF)　Ctrl+P Print&lt;br&gt;F11 Full screen (Esc leaves it)　Ctrl+= Zoom in　Ctrl+- Zoom out　Ctrl+0 100%　F1 About this program&lt;br&gt;F2 Explanation beside the picture　Ctrl+G Go to step　Page Down / Page Up Roll / Back (a presenter&apos;s remote sends them)&lt;br&gt;Language / 言語 in the same menu chooses the language.&lt;/p&gt;&lt;p&gt;%2&lt;br&gt;Free software under the GNU General Public License (GPL), version 3 or later (GPL-3.0-or-later). There is no warranty.&lt;br&gt;&lt;a href="https://www.gnu.org/licenses/gpl-3.0.html"&gt;https://www.gnu.org/licenses/gpl-3.0.html&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Korvanto %1&lt;/h2&gt;&lt;p&gt;扇形を直線にそってすべらないように転がし、点O・点A・点Bの動きを調べる学習用のプログラムです。&lt;/p&gt;&lt;p&gt;&lt;b&gt;使い方&lt;/b&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;「半円」「中心角120°」「中心角90°」「中心角60°」から形を選ぶか、点Ａをマウスまたは指でドラッグして扇形を変形します。&lt;/li&gt;&lt;li&gt;「扇形の決定」で形を決めます。&lt;/li&gt;&lt;li&gt;「１回転がす」で次の区切りまで、「１回戻す」で前の区切りまで、「最後まで転がす」で最後まで転がします。スクロールバーで好きな位置を表示できます。「スピード」は左ほど遅く、右ほど速くなります。&lt;/li&gt;&lt;li&gt;「点Oの軌跡」「点Aの軌跡」「点Bの軌跡」「点線表示」で軌跡を表示します。&lt;/li&gt;&lt;li&gt;「初期画面へ」で最初の画面に戻ります。ウィンドウの大きさを変えたときも最初の画面に戻るので、全画面表示は形を決める前に切り替えてください。&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;b&gt;絵の取り出し&lt;/b&gt;（絵の上で右クリック、タッチ画面では長押し）&lt;br&gt;Ctrl+C 画像をコピー　Ctrl+Shift+C 図をコピー　Ctrl+Shift+L この状態を開くコマンドをコピー&lt;br&gt;Ctrl+S 画像を保存（PNG・SVG・PDF）　Ctrl+P 印刷&lt;br&gt;F11 全画面表示（Esc で戻る）　Ctrl+= 拡大　Ctrl+- 縮小　Ctrl+0 100%　F1 このプログラムについて&lt;br&gt;F2 絵の右に解説　Ctrl+G ステップへ移動　Page Down・Page Up １回転がす・１回戻す（プレゼンテーション用リモコンのキー）&lt;br&gt;同じメニューの「言語 / Language」で表示の言語を選べます。&lt;/p&gt;&lt;p&gt;%2&lt;br&gt;GNU 一般公衆利用許諾書 (GPL) バージョン 3 またはそれ以降 (GPL-3.0-or-later) のもとで配布する自由ソフトウェアです。保証は一切ありません。&lt;br&gt;&lt;a href="https://www.gnu.org/licenses/gpl-3.0.html"&gt;https://www.gnu.org/licenses/gpl-3.0.html&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message id="CommandLineHelp">
        <source>Usage: korvanto [--help | --version]
       korvanto [Qt option]... [lesson option]...
       korvanto --worksheet FILE [lesson option]... [worksheet option]...
Rolls a circular sector along a straight line, for school geometry lessons.
The window speaks Japanese or English, as the system's languages ask; its picture's menu
chooses another. F1 in the window shows a guide.

  --help     print this text and exit
  --version  print the version and the licence and exit

Lesson options open the window (or draw the worksheet) at a lesson's state:
  --shape SHAPE    semicircle, or a central angle from 1 to 180
  --step STEP      0 to 360: the shape is decided and shown at that step
  --trails LIST    the trails shown, separated by commas: O, A, B, dotted
for example: korvanto --shape 60 --step 300 --trails O,A,B,dotted
The picture's menu copies the command that opens the lesson where it stands.

--worksheet FILE writes a worksheet of the lesson to FILE and exits, without a
window or a display. FILE ends in .svg, .pdf or .png (300 dpi); an existing
file is replaced only by a complete new one. Worksheet options:
  --paper PAPER    a4-landscape (the default), a4-portrait, figure (alone)
  --radius-cm R    the sector's radius on the paper, 1 to 5 cm (default 3)
  --style STYLE    colour (the default), or bw: black and white, in greys
  --sheet SHEET    screen (as on the screen, the default), question, answer
  --language LANG  the worksheet's language, ja or en (default: this text's)
  --no-caption     leave out the line that names the sheet
for example: korvanto --worksheet q.pdf --shape 90 --trails O --sheet question

Without options it opens its window on the display. Qt's standard options
choose how, for example -platform NAME, -style NAME, -reverse,
-qwindowgeometry WxH+X+Y, -qwindowtitle TITLE, and -display NAME on X11.
</source>
        <translation>使い方: korvanto [--help | --version]
        korvanto [Qt のオプション]... [授業のオプション]...
        korvanto --worksheet ファイル [授業のオプション]...
                 [ワークシートのオプション]...
扇形を直線にそって転がす、学校の幾何の授業のためのプログラムです。
ウィンドウはシステムの言語に合わせて日本語か英語で表示し、絵のメニューで
言語を選び直せます。ウィンドウで F1 を押すと使い方を表示します。

  --help     この説明を表示して終わります
  --version  版と使用許諾を表示して終わります

授業のオプションで、ウィンドウを授業のその場面で開きます:
  --shape 形        semicircle (半円) か、中心角 1～180
  --step ステップ   0～360: 扇形を決定し、そのステップを表示します
  --trails 一覧     表示する軌跡をコンマで区切って: O・A・B・dotted
例: korvanto --shape 60 --step 300 --trails O,A,B,dotted
絵のメニューで、いまの場面を開くコマンドをコピーできます。

--worksheet ファイル で、その場面のワークシートをファイルに書いて
終わります。ウィンドウも画面も使いません。ファイルの名前の終わりは
.svg・.pdf・.png (300 dpi) のどれかです。すでにあるファイルは、新しい
ファイルを最後まで書けたときだけ置き換えます。ワークシートのオプション:
  --paper 用紙      a4-landscape (A4 横、既定)・a4-portrait (A4 縦)・
                    figure (図だけ)
  --radius-cm 半径  用紙の上の扇形の半径、1～5 cm (既定は 3)
  --style 色        colour (カラー、既定) か bw (白黒、灰色で描きます)
  --sheet 種類      screen (画面のとおり、既定)・question (問題)・answer (解答)
  --language 言語   ワークシートの言語、ja か en (既定はこの説明の言語)
  --no-caption      シートの名前の行を書きません
例: korvanto --worksheet q.pdf --shape 90 --trails O --sheet question

オプションがなければ、画面にウィンドウを開きます。Qt の標準のオプションで
開き方を選べます。たとえば -platform 名前、-style 名前、-reverse、
-qwindowgeometry 幅x高さ+X+Y、-qwindowtitle 題名、X11 では -display 名前。
</translation>
    </message>
    <message id="CommandLineVersion">
        <source>korvanto %1
%2
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>korvanto %1
%2
使用許諾 GPL-3.0-or-later: GNU GPL バージョン 3 またはそれ以降 &lt;https://gnu.org/licenses/gpl.html&gt;
これは自由ソフトウェアです。自由に変更し、再配布できます。
法律の許す限り、保証は一切ありません。
</translation>
    </message>
    <message id="CommandLineUnexpected">
        <source>korvanto: unexpected argument '%1' (see korvanto --help)</source>
        <translation>korvanto: 不明な引数 '%1' です (korvanto --help を参照してください)</translation>
    </message>
    <message id="CommandLineNeedsValue">
        <source>korvanto: the option '%1' needs a value (see korvanto --help)</source>
        <translation>korvanto: オプション '%1' には値が必要です (korvanto --help を参照してください)</translation>
    </message>
    <message id="CommandLineNoDisplay">
        <source>korvanto: cannot open the window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>korvanto: ウィンドウを開けません: 画面がありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</translation>
    </message>
    <message id="CommandLineDisplayFailed">
        <source>korvanto: cannot open the window: the display could not be opened (%1)</source>
        <translation>korvanto: ウィンドウを開けません: 画面を開けませんでした (%1)</translation>
    </message>
    <message id="CommandLineUnknownPlatform">
        <source>korvanto: cannot open the window: Qt has no platform plugin named '%1' (it has: %2)</source>
        <translation>korvanto: ウィンドウを開けません: Qt に '%1' という名前のプラットフォームプラグインはありません (あるもの: %2)</translation>
    </message>
    <message id="CommandLineBadScaleFactor">
        <source>korvanto: QT_SCALE_FACTOR must be a number above 0 and at most %2, not '%1'</source>
        <translation>korvanto: QT_SCALE_FACTOR は 0 より大きく %2 以下の数にしてください ('%1' は使えません)</translation>
    </message>
    <message id="CommandLineOutputFailed">
        <source>korvanto: cannot write the output: %1</source>
        <translation>korvanto: 出力を書き込めません: %1</translation>
    </message>
    <message id="PageNoWasm1">
        <source>This browser does not support WebAssembly, so it cannot show Korvanto.</source>
        <translation>このブラウザーは WebAssembly に対応していないため、Korvanto を表示できません。</translation>
    </message>
    <message id="PageNoWasm2">
        <source>Open this file in a recent version of Chrome, Edge, Firefox or Safari.</source>
        <translation>Chrome、Edge、Firefox、Safari などの新しい版で、このファイルを開いてください。</translation>
    </message>
    <message id="PageNoScript">
        <source>Korvanto needs JavaScript: turn it on in the browser.</source>
        <translation>Korvanto を使うには、ブラウザーの JavaScript を有効にしてください。</translation>
    </message>
    <message id="SaveFailedNoPicture">
        <source>Could not save “%1”.
The picture could not be made.</source>
        <translation>「%1」を保存できませんでした。
画像を作れませんでした。</translation>
    </message>
    <message id="SaveFailedPlace">
        <source>Could not save “%1”.
This place cannot be written to (%2).
Please choose another place.</source>
        <translation>「%1」を保存できませんでした。
この場所には書き込めません（%2）。
別の保存先を選んでください。</translation>
    </message>
    <message id="SaveFailedWriting">
        <source>Could not save “%1”.
Writing failed part way (%2).
No file was made.</source>
        <translation>「%1」を保存できませんでした。
書き込みの途中で失敗しました（%2）。
ファイルは作られていません。</translation>
    </message>
    <message id="SaveRefusedNotAFile">
        <source>Could not save “%1”.
It is not a file but a device, a pipe or a socket, which a picture must not take the place of.
Please choose another name.</source>
        <translation>「%1」を保存できませんでした。
これはファイルではなく、装置・パイプ・ソケットのどれかです。画像で置き換えることはできません。
別の名前を選んでください。</translation>
    </message>
    <message id="SaveThroughLink">
        <source>“%1” is a symbolic link to “%2”.
Save the picture there, in place of that file?</source>
        <translation>「%1」は「%2」へのシンボリックリンクです。
リンク先のファイルを、この画像で置き換えますか？</translation>
    </message>
    <message id="SaveThroughDanglingLink">
        <source>“%1” is a symbolic link to “%2”, which does not exist.
Save the picture there, as a new file?</source>
        <translation>「%1」は「%2」へのシンボリックリンクですが、リンク先はありません。
リンク先に、新しいファイルとして保存しますか？</translation>
    </message>
    <message id="CauseFolderTakesNoFiles">
        <source>this folder does not take new files</source>
        <translation>このフォルダーには新しいファイルを置けません</translation>
    </message>
    <message id="SaveShortWrite">
        <source>only %2 of %1 bytes could be written</source>
        <translation>%1 バイトのうち %2 バイトしか書き込めませんでした</translation>
    </message>
    <message id="CauseNotPermitted">
        <source>writing is not permitted</source>
        <translation>書き込みが許可されていません</translation>
    </message>
    <message id="CauseReadOnly">
        <source>the place is read-only</source>
        <translation>読み取り専用の場所です</translation>
    </message>
    <message id="CauseNoFolder">
        <source>the folder does not exist</source>
        <translation>保存先のフォルダーがありません</translation>
    </message>
    <message id="CauseNotAFolder">
        <source>the place is not a folder</source>
        <translation>保存先がフォルダーではありません</translation>
    </message>
    <message id="CauseIsAFolder">
        <source>a folder of that name exists</source>
        <translation>同じ名前のフォルダーがあります</translation>
    </message>
    <message id="CauseNoSpace">
        <source>there is not enough free space</source>
        <translation>空き容量が足りません</translation>
    </message>
    <message id="CauseNameTooLong">
        <source>the file name is too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message id="CauseDevice">
        <source>the device failed to read or write</source>
        <translation>装置の読み書きに失敗しました</translation>
    </message>
    <message id="CauseUnknown">
        <source>an error of unknown cause (number %1)</source>
        <translation>原因のわからないエラーです（番号 %1）</translation>
    </message>
    <message id="MenuZoomIn">
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message id="MenuZoomOut">
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message id="MenuZoomReset">
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message id="WorksheetCaption">
        <source>Central angle %1° · step %2</source>
        <translation>中心角%1°・ステップ%2</translation>
    </message>
    <message id="CaptionChoiceTitle">
        <source>Caption line</source>
        <translation>説明の行</translation>
    </message>
    <message id="CaptionChoiceBox">
        <source>Write “%1” under the picture</source>
        <translation>図の下に「%1」と書く</translation>
    </message>
    <message id="PageSavePng">
        <source>PNG image (fine enough to print)</source>
        <translation>PNG 画像（印刷向けの細かさ）</translation>
    </message>
    <message id="PageSaveSvg">
        <source>SVG image (shapes, sharp at any size)</source>
        <translation>SVG 画像（図形のまま、拡大しても鮮明）</translation>
    </message>
    <message id="PageSaveButton">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="PageCancel">
        <source>Cancel</source>
        <translation>やめる</translation>
    </message>
    <message id="PageCopied">
        <source>The picture was copied.</source>
        <translation>画像をコピーしました。</translation>
    </message>
    <message id="PageCopyUnsupported">
        <source>This browser cannot copy the picture to the clipboard. Save it with “Save picture…” and use the file.</source>
        <translation>このブラウザーでは、画像をクリップボードにコピーできません。「画像を保存…」で保存してから使ってください。</translation>
    </message>
    <message id="PageFullScreenFailed">
        <source>The page could not go full screen.</source>
        <translation>全画面表示にできませんでした。</translation>
    </message>
    <message id="PageFullScreenUnsupported">
        <source>This browser cannot show the page full screen.</source>
        <translation>このブラウザーでは全画面表示にできません。</translation>
    </message>
    <message id="PageAboutText">
        <source>&lt;h2&gt;Korvanto %1&lt;/h2&gt;&lt;p&gt;A program for learning: it rolls a circular sector along a straight line without slipping, to study how the points O, A and B move.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How to use it&lt;/b&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Choose a shape from “Semicircle”, “Central angle 120°”, “Central angle 90°” and “Central angle 60°”, or drag point A with the mouse or a finger to change the sector.&lt;/li&gt;&lt;li&gt;“Decide shape” fixes the shape.&lt;/li&gt;&lt;li&gt;“Roll” rolls to the next stop, “Back” back to the one before, “Roll to end” to the end. The scroll bar shows any position. The speed bar is slower to the left and faster to the right.&lt;/li&gt;&lt;li&gt;“Trail of O”, “Trail of A”, “Trail of B” and “Dotted” show the trails.&lt;/li&gt;&lt;li&gt;“Start over” returns to the first screen. Changing the size of the page also returns to the first screen, so switch to full screen before deciding the shape.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;b&gt;Taking the picture out&lt;/b&gt; (right click on the picture, or a long press on a touch screen)&lt;br&gt;Ctrl+C Copy picture　Ctrl+Shift+C Copy figure　Ctrl+Shift+L Copy link to this state&lt;br&gt;Ctrl+S Save picture (PNG, SVG)　Ctrl+P Print&lt;br&gt;F11 Full screen (Esc leaves it)　Ctrl+= Zoom in　Ctrl+- Zoom out　Ctrl+0 100%　F1 About this program&lt;br&gt;F2 Explanation beside the picture　Ctrl+G Go to step　Page Down / Page Up Roll / Back (a presenter&apos;s remote sends them)&lt;br&gt;Language / 言語 in the same menu chooses the language.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License (GPL), version 3 or later (GPL-3.0-or-later). There is no warranty.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Korvanto %1&lt;/h2&gt;&lt;p&gt;扇形を直線にそってすべらないように転がし、点O・点A・点Bの動きを調べる学習用のプログラムです。&lt;/p&gt;&lt;p&gt;&lt;b&gt;使い方&lt;/b&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;「半円」「中心角120°」「中心角90°」「中心角60°」から形を選ぶか、点Ａをマウスまたは指でドラッグして扇形を変形します。&lt;/li&gt;&lt;li&gt;「扇形の決定」で形を決めます。&lt;/li&gt;&lt;li&gt;「１回転がす」で次の区切りまで、「１回戻す」で前の区切りまで、「最後まで転がす」で最後まで転がします。スクロールバーで好きな位置を表示できます。「スピード」は左ほど遅く、右ほど速くなります。&lt;/li&gt;&lt;li&gt;「点Oの軌跡」「点Aの軌跡」「点Bの軌跡」「点線表示」で軌跡を表示します。&lt;/li&gt;&lt;li&gt;「初期画面へ」で最初の画面に戻ります。ウィンドウの大きさを変えたときも最初の画面に戻るので、全画面表示は形を決める前に切り替えてください。&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;b&gt;絵の取り出し&lt;/b&gt;（絵の上で右クリック、タッチ画面では長押し）&lt;br&gt;Ctrl+C 画像をコピー　Ctrl+Shift+C 図をコピー　Ctrl+Shift+L この状態へのリンクをコピー&lt;br&gt;Ctrl+S 画像を保存（PNG・SVG）　Ctrl+P 印刷&lt;br&gt;F11 全画面表示（Esc で戻る）　Ctrl+= 拡大　Ctrl+- 縮小　Ctrl+0 100%　F1 このプログラムについて&lt;br&gt;F2 絵の右に解説　Ctrl+G ステップへ移動　Page Down・Page Up １回転がす・１回戻す（プレゼンテーション用リモコンのキー）&lt;br&gt;同じメニューの「言語 / Language」で表示の言語を選べます。&lt;/p&gt;&lt;p&gt;GNU 一般公衆利用許諾書 (GPL) バージョン 3 またはそれ以降 (GPL-3.0-or-later) のもとで配布する自由ソフトウェアです。保証は一切ありません。&lt;/p&gt;</translation>
    </message>
    <message id="ExplainStep">
        <source>Step %1 / 360</source>
        <translation>ステップ %1 / 360</translation>
    </message>
    <message id="ExplainAtRest">
        <source>Starting position, before the roll</source>
        <translation>転がす前（はじめの位置）</translation>
    </message>
    <message id="ExplainPhase">
        <source>Phase %1: %2</source>
        <translation>第%1段階：%2</translation>
    </message>
    <message id="ExplainPhase1">
        <source>turning about point O</source>
        <translation>点Oを中心に回転</translation>
    </message>
    <message id="ExplainPhase2">
        <source>turning about point A</source>
        <translation>点Aを中心に回転</translation>
    </message>
    <message id="ExplainPhase3">
        <source>the arc rolls along the line</source>
        <translation>弧が直線上を転がる</translation>
    </message>
    <message id="ExplainPhase4">
        <source>turning about point B</source>
        <translation>点Bを中心に回転</translation>
    </message>
    <message id="ExplainTurn">
        <source>Turn in this phase: %1 / %2</source>
        <translation>この段階の回転：%1 / %2</translation>
    </message>
    <message id="ExplainPathSoFar">
        <source>Length of the path of point O so far: %1</source>
        <translation>ここまでに点Oが動いた長さ：%1</translation>
    </message>
    <message id="ExplainPathHeading">
        <source>Length of the path of point %1</source>
        <translation>点%1が動いてできる線の長さ</translation>
    </message>
    <message id="ExplainAreaHeading">
        <source>Area between the path of point O and the line</source>
        <translation>点Oが動いてできる線と直線で囲まれた部分の面積</translation>
    </message>
    <message id="ExplainWorking">
        <source>Phase %1 (%2): %3</source>
        <translation>第%1段階（%2）：%3</translation>
    </message>
    <message id="ExplainStill">
        <source>point %1 is the centre of the turn and does not move</source>
        <translation>点%1は回転の中心なので動かない</translation>
    </message>
    <message id="ExplainArc">
        <source>arc with centre %1, radius %2 and angle %3</source>
        <translation>中心%1、半径%2、中心角%3の弧</translation>
    </message>
    <message id="ExplainSegment">
        <source>line segment as long as the arc AB that rolled</source>
        <translation>転がった弧ABと同じ長さの線分</translation>
    </message>
    <message id="ExplainCycloid">
        <source>part of a cycloid</source>
        <translation>サイクロイドの一部</translation>
    </message>
    <message id="ExplainSector">
        <source>sector with centre %1, radius %2 and angle %3</source>
        <translation>中心%1、半径%2、中心角%3のおうぎ形</translation>
    </message>
    <message id="ExplainRectangle">
        <source>rectangle of height %1 and width %2</source>
        <translation>たて%1、横%2の長方形</translation>
    </message>
    <message id="ExplainTotal">
        <source>Total: %1</source>
        <translation>合計：%1</translation>
    </message>
    <message id="ExplainApprox">
        <source>≈</source>
        <translation>≒</translation>
    </message>
    <message id="MenuExplanation">
        <source>Explanation</source>
        <translation>解説</translation>
    </message>
    <message id="MenuGoToStep">
        <source>Go to step…</source>
        <translation>ステップへ移動…</translation>
    </message>
    <message id="ExplainTitle">
        <source>Explanation</source>
        <translation>解説</translation>
    </message>
    <message id="ExplainWholeWorking">
        <source>Show the whole working</source>
        <translation>式をすべて表示</translation>
    </message>
    <message id="ExplainNotDecided">
        <source>Decide the shape: the mathematics of its roll appears here.</source>
        <translation>扇形を決定すると、転がり方の解説がここに出ます。</translation>
    </message>
    <message id="GuideCentre">
        <source>centre %1</source>
        <translation>中心%1</translation>
    </message>
    <message id="GuideRadius">
        <source>radius %1</source>
        <translation>半径%1</translation>
    </message>
    <message id="GuideLine">
        <source>O moves along a straight line</source>
        <translation>点Oは直線上を動く</translation>
    </message>
    <message id="GoToStepTitle">
        <source>Go to step</source>
        <translation>ステップへ移動</translation>
    </message>
    <message id="GoToStepPrompt">
        <source>Step (0 to 360):</source>
        <translation>ステップ（0〜360）：</translation>
    </message>
    <message id="GoToStepGo">
        <source>Go</source>
        <translation>移動</translation>
    </message>
    <message id="GoToStepCancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="GoToStepNotANumber">
        <source>Enter a whole number from 0 to 360.</source>
        <translation>0から360までの整数を入力してください。</translation>
    </message>
    <message id="GoToStepOutOfRange">
        <source>The step goes from 0 to 360.</source>
        <translation>ステップは0から360までです。</translation>
    </message>
    <message id="GoToStepNotDecided">
        <source>Decide the shape first: then the roll can go to a step.</source>
        <translation>扇形を決定してから、ステップへ移動できます。</translation>
    </message>
    <message id="StateTooLong">
        <source>The lesson's description is too long: at most %1 characters.</source>
        <translation>指定が長すぎます（%1 文字まで）。</translation>
    </message>
    <message id="StateNotAnItem">
        <source>“%1” is not of the form name=value.</source>
        <translation>「%1」は「名前=値」の形になっていません。</translation>
    </message>
    <message id="StateUnknownKey">
        <source>There is no “%1”: use shape, step and trails.</source>
        <translation>「%1」という指定はありません。使えるのは shape・step・trails です。</translation>
    </message>
    <message id="StateRepeatedKey">
        <source>%1 is given twice.</source>
        <translation>%1 が二度指定されています。</translation>
    </message>
    <message id="StateBadShape">
        <source>%1 “%2” is not a shape: give semicircle or a central angle from 1 to 180.</source>
        <translation>%1 の「%2」は形になりません。semicircle か、中心角 1～180 の整数を指定してください。</translation>
    </message>
    <message id="StateBadStep">
        <source>%1 “%2” is not a step: give a whole number from 0 to 360.</source>
        <translation>%1 の「%2」はステップになりません。0～360 の整数を指定してください。</translation>
    </message>
    <message id="StateBadTrail">
        <source>%1 “%2” is not a trail: list O, A, B and dotted, separated by commas.</source>
        <translation>%1 の「%2」は軌跡の名前ではありません。O・A・B・dotted をコンマで区切って指定してください。</translation>
    </message>
    <message id="StateRepeatedTrail">
        <source>%1 lists “%2” twice.</source>
        <translation>%1 に「%2」が二度あります。</translation>
    </message>
    <message id="SheetQuestion">
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message id="SheetAnswer">
        <source>Answer</source>
        <translation>解答</translation>
    </message>
    <message id="SheetAsOnScreen">
        <source>As on screen</source>
        <translation>画面のとおり</translation>
    </message>
    <message id="SheetTitle">
        <source>%1: %2</source>
        <translation>%1　%2</translation>
    </message>
    <message id="SheetLegendStart">
        <source>start (step 0)</source>
        <translation>はじめ（ステップ0）</translation>
    </message>
    <message id="SheetLegendAfterO">
        <source>after the turn about O</source>
        <translation>点Oを中心に回ったあと</translation>
    </message>
    <message id="SheetLegendAfterA">
        <source>after the turn about A</source>
        <translation>点Aを中心に回ったあと</translation>
    </message>
    <message id="SheetLegendAfterRoll">
        <source>after the arc has rolled</source>
        <translation>弧が転がったあと</translation>
    </message>
    <message id="SheetLegendCurrent">
        <source>step %1</source>
        <translation>ステップ%1</translation>
    </message>
    <message id="SheetLegendPathOfO">
        <source>path of O</source>
        <translation>点Oの通る線</translation>
    </message>
    <message id="SheetLegendCentre">
        <source>centre of a turn</source>
        <translation>回転の中心</translation>
    </message>
    <message id="SheetRadius">
        <source>radius %1 cm</source>
        <translation>半径%1cm</translation>
    </message>
    <message id="SheetDoesNotFit">
        <source>With a radius of %1 cm the figure does not fit the paper; up to %2 cm it fits.</source>
        <translation>半径%1cmでは図が用紙に入りません。半径%2cmまでなら入ります。</translation>
    </message>
    <message id="MenuCopyFigure">
        <source>Copy figure</source>
        <translation>図をコピー</translation>
    </message>
    <message id="MenuCopyLink">
        <source>Copy link to this state</source>
        <translation>この状態へのリンクをコピー</translation>
    </message>
    <message id="MenuCopyCommand">
        <source>Copy command for this state</source>
        <translation>この状態を開くコマンドをコピー</translation>
    </message>
    <message id="SheetChoicesTitle">
        <source>Worksheet</source>
        <translation>ワークシート</translation>
    </message>
    <message id="SheetPaperLabel">
        <source>Paper</source>
        <translation>用紙</translation>
    </message>
    <message id="SheetPaperA4Portrait">
        <source>A4 portrait</source>
        <translation>A4 縦</translation>
    </message>
    <message id="SheetPaperA4Landscape">
        <source>A4 landscape</source>
        <translation>A4 横</translation>
    </message>
    <message id="SheetPaperFigure">
        <source>Figure alone</source>
        <translation>図だけ</translation>
    </message>
    <message id="SheetRadiusLabel">
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message id="SheetStyleLabel">
        <source>Colours</source>
        <translation>色</translation>
    </message>
    <message id="SheetStyleColour">
        <source>Colour</source>
        <translation>カラー</translation>
    </message>
    <message id="SheetStyleBlackAndWhite">
        <source>Black and white</source>
        <translation>白黒</translation>
    </message>
    <message id="SheetVersionLabel">
        <source>Sheet</source>
        <translation>種類</translation>
    </message>
    <message id="SheetSaveAtRadius">
        <source>Save at %1 cm</source>
        <translation>半径%1cmで保存</translation>
    </message>
    <message id="SheetPrintAtRadius">
        <source>Print at %1 cm</source>
        <translation>半径%1cmで印刷</translation>
    </message>
    <message id="SheetGoBack">
        <source>Go back</source>
        <translation>戻る</translation>
    </message>
    <message id="SheetCaptionBox">
        <source>Write the line naming the sheet (“%1”)</source>
        <translation>シートの名前の行（「%1」）を書き入れる</translation>
    </message>
    <message id="CommandLineRepeated">
        <source>korvanto: the option '%1' is given twice (see korvanto --help)</source>
        <translation>korvanto: オプション '%1' が二度指定されています (korvanto --help を参照してください)</translation>
    </message>
    <message id="CommandLineWorksheetOnly">
        <source>korvanto: the option '%1' goes only with --worksheet (see korvanto --help)</source>
        <translation>korvanto: オプション '%1' は --worksheet といっしょにだけ使えます (korvanto --help を参照してください)</translation>
    </message>
    <message id="CommandLineBadChoice">
        <source>korvanto: %1 cannot be '%2': give one of %3</source>
        <translation>korvanto: %1 に '%2' は指定できません。%3 のどれかを指定してください</translation>
    </message>
    <message id="CommandLineBadRadius">
        <source>korvanto: --radius-cm cannot be '%1': give the radius in centimetres from 1 to 5, with at most one decimal, such as 3 or 2.5</source>
        <translation>korvanto: --radius-cm に '%1' は指定できません。半径を 1～5 のセンチメートルで、小数第1位まで指定してください (3、2.5 など)</translation>
    </message>
    <message id="CommandLineBadFileType">
        <source>korvanto: the worksheet's name '%1' does not end in .svg, .pdf or .png, which say what to write</source>
        <translation>korvanto: ワークシートの名前 '%1' が .svg・.pdf・.png のどれでも終わっていないため、何を書けばよいかわかりません</translation>
    </message>
    <message id="CommandLineTryRadius">
        <source>Give --radius-cm %1 or less, or another --paper.</source>
        <translation>--radius-cm を %1 以下にするか、別の --paper を指定してください。</translation>
    </message>
    <message id="CommandLineThroughLink">
        <source>korvanto: '%1' is a symbolic link to '%2': give that name to replace the file it points to</source>
        <translation>korvanto: '%1' は '%2' へのシンボリックリンクです。その先のファイルを置き換えるなら、その名前を指定してください</translation>
    </message>
    <message id="PageFigureCopied">
        <source>The figure was copied.</source>
        <translation>図をコピーしました。</translation>
    </message>
    <message id="PageLinkCopied">
        <source>The link to this state was copied.</source>
        <translation>この状態へのリンクをコピーしました。</translation>
    </message>
    <message id="PageLinkUnsupported">
        <source>This browser cannot copy the link. It is: %1</source>
        <translation>このブラウザーでは、リンクをコピーできません。リンクは次のとおりです: %1</translation>
    </message>
</context>
</TS>
