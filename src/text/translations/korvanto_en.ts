<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Korvanto developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Label1">
        <source>Roll the sector along the line without slipping.</source>
        <translation>Roll the sector along the line without slipping.</translation>
    </message>
    <message id="Label2">
        <source>Slow ⇔ Fast</source>
        <translation>Slow ⇔ Fast</translation>
    </message>
    <message id="Label3">
        <source>Drag point A to change the sector's shape.</source>
        <translation>Drag point A to change the sector's shape.</translation>
    </message>
    <message id="Command1">
        <source>Decide shape</source>
        <translation>Decide shape</translation>
    </message>
    <message id="Command2">
        <source>Roll to end</source>
        <translation>Roll to end</translation>
    </message>
    <message id="Command3">
        <source>Start over</source>
        <translation>Start over</translation>
    </message>
    <message id="Command4">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="Command5">
        <source>Roll</source>
        <translation>Roll</translation>
    </message>
    <message id="Option1_0">
        <source>Semicircle</source>
        <translation>Semicircle</translation>
    </message>
    <message id="Option1_1">
        <source>Central angle 120°</source>
        <translation>Central angle 120°</translation>
    </message>
    <message id="Option1_2">
        <source>Central angle 90°</source>
        <translation>Central angle 90°</translation>
    </message>
    <message id="Option1_3">
        <source>Central angle 60°</source>
        <translation>Central angle 60°</translation>
    </message>
    <message id="Check1_0">
        <source>Trail of O</source>
        <translation>Trail of O</translation>
    </message>
    <message id="Check1_1">
        <source>Trail of A</source>
        <translation>Trail of A</translation>
    </message>
    <message id="Check1_2">
        <source>Trail of B</source>
        <translation>Trail of B</translation>
    </message>
    <message id="Check1_3">
        <source>Dotted</source>
        <translation>Dotted</translation>
    </message>
    <message id="StepBarName">
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message id="SpeedBarName">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="PictureName">
        <source>The sector. Drag point A to change its shape.</source>
        <translation>The sector. Drag point A to change its shape.</translation>
    </message>
    <message id="LanguageName">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="MenuCopy">
        <source>Copy picture</source>
        <translation>Copy picture</translation>
    </message>
    <message id="MenuSave">
        <source>Save picture…</source>
        <translation>Save picture…</translation>
    </message>
    <message id="MenuPrint">
        <source>Print…</source>
        <translation>Print…</translation>
    </message>
    <message id="MenuFullScreen">
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message id="MenuAbout">
        <source>About this program</source>
        <translation>About this program</translation>
    </message>
    <message id="MenuLanguage">
        <source>Language / 言語</source>
        <translation>Language / 言語</translation>
    </message>
    <message id="SaveTitle">
        <source>Save picture</source>
        <translation>Save picture</translation>
    </message>
    <message id="SavePngFilter">
        <source>PNG image (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message id="SaveSvgFilter">
        <source>SVG image (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message id="SavePdfFilter">
        <source>PDF document (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message id="PrintTitle">
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message id="AboutClose">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="CopyrightLine">
        <source>Copyright (C) 2026 The Korvanto developers</source>
        <translation>Copyright (C) 2026 The Korvanto developers</translation>
    </message>
    <message id="AboutText">
        <source>&lt;h2&gt;Korvanto %1&lt;/h2&gt;&lt;p&gt;A program for learning: it rolls a circular sector along a straight line without slipping, to study how the points O, A and B move.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How to use it&lt;/b&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Choose a shape from “Semicircle”, “Central angle 120°”, “Central angle 90°” and “Central angle 60°”, or drag point A with the mouse or a finger to change the sector.&lt;/li&gt;&lt;li&gt;“Decide shape” fixes the shape.&lt;/li&gt;&lt;li&gt;“Roll” rolls to the next stop, “Back” back to the one before, “Roll to end” to the end. The scroll bar shows any position. The speed bar is slower to the left and faster to the right.&lt;/li&gt;&lt;li&gt;“Trail of O”, “Trail of A”, “Trail of B” and “Dotted” show the trails.&lt;/li&gt;&lt;li&gt;“Start over” returns to the first screen. Changing the size of the window also returns to the first screen, so switch to full screen before deciding the shape.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;b&gt;Taking the picture out&lt;/b&gt; (right click on the picture, or a long press on a touch screen)&lt;br&gt;Ctrl+C Copy picture　Ctrl+Shift+C Copy figure　Ctrl+Shift+L Copy command for this state&lt;br&gt;Ctrl+S Save picture (PNG, SVG, PDF)　Ctrl+P Print&lt;br&gt;F11 Full screen (Esc leaves it)　Ctrl+= Zoom in　Ctrl+- Zoom out　Ctrl+0 100%　F1 About this program&lt;br&gt;F2 Explanation beside the picture　Ctrl+G Go to step　Page Down / Page Up Roll / Back (a presenter&apos;s remote sends them)&lt;br&gt;Language / 言語 in the same menu chooses the language.&lt;/p&gt;&lt;p&gt;%2&lt;br&gt;Free software under the GNU General Public License (GPL), version 3 or later (GPL-3.0-or-later). There is no warranty.&lt;br&gt;&lt;a href="https://www.gnu.org/licenses/gpl-3.0.html"&gt;https://www.gnu.org/licenses/gpl-3.0.html&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Korvanto %1&lt;/h2&gt;&lt;p&gt;A program for learning: it rolls a circular sector along a straight line without slipping, to study how the points O, A and B move.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How to use it&lt;/b&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Choose a shape from “Semicircle”, “Central angle 120°”, “Central angle 90°” and “Central angle 60°”, or drag point A with the mouse or a finger to change the sector.&lt;/li&gt;&lt;li&gt;“Decide shape” fixes the shape.&lt;/li&gt;&lt;li&gt;“Roll” rolls to the next stop, “Back” back to the one before, “Roll to end” to the end. The scroll bar shows any position. The speed bar is slower to the left and faster to the right.&lt;/li&gt;&lt;li&gt;“Trail of O”, “Trail of A”, “Trail of B” and “Dotted” show the trails.&lt;/li&gt;&lt;li&gt;“Start over” returns to the first screen. Changing the size of the window also returns to the first screen, so switch to full screen before deciding the shape.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;b&gt;Taking the picture out&lt;/b&gt; (right click on the picture, or a long press on a touch screen)&lt;br&gt;Ctrl+C Copy picture　Ctrl+Shift+C Copy figure　Ctrl+Shift+L Copy command for this state&lt;br&gt;Ctrl+S Save picture (PNG, SVG, PDF)　Ctrl+P Print&lt;br&gt;F11 Full screen (Esc leaves it)　Ctrl+= Zoom in　Ctrl+- Zoom out　Ctrl+0 100%　F1 About this program&lt;br&gt;F2 Explanation beside the picture　Ctrl+G Go to step　Page Down / Page Up Roll / Back (a presenter&apos;s remote sends them)&lt;br&gt;Language / 言語 in the same menu chooses the language.&lt;/p&gt;&lt;p&gt;%2&lt;br&gt;Free software under the GNU General Public License (GPL), version 3 or later (GPL-3.0-or-later). There is no warranty.&lt;br&gt;&lt;a href="https://www.gnu.org/licenses/gpl-3.0.html"&gt;https://www.gnu.org/licenses/gpl-3.0.html&lt;/a&gt;&lt;/p&gt;</translation>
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
        <translation>Usage: korvanto [--help | --version]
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
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message id="CommandLineUnexpected">
        <source>korvanto: unexpected argument '%1' (see korvanto --help)</source>
        <translation>korvanto: unexpected argument '%1' (see korvanto --help)</translation>
    </message>
    <message id="CommandLineNeedsValue">
        <source>korvanto: the option '%1' needs a value (see korvanto --help)</source>
        <translation>korvanto: the option '%1' needs a value (see korvanto --help)</translation>
    </message>
    <message id="CommandLineNoDisplay">
        <source>korvanto: cannot open the window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>korvanto: cannot open the window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</translation>
    </message>
    <message id="CommandLineDisplayFailed">
        <source>korvanto: cannot open the window: the display could not be opened (%1)</source>
        <translation>korvanto: cannot open the window: the display could not be opened (%1)</translation>
    </message>
    <message id="CommandLineUnknownPlatform">
        <source>korvanto: cannot open the window: Qt has no platform plugin named '%1' (it has: %2)</source>
        <translation>korvanto: cannot open the window: Qt has no platform plugin named '%1' (it has: %2)</translation>
    </message>
    <message id="CommandLineBadScaleFactor">
        <source>korvanto: QT_SCALE_FACTOR must be a number above 0 and at most %2, not '%1'</source>
        <translation>korvanto: QT_SCALE_FACTOR must be a number above 0 and at most %2, not '%1'</translation>
    </message>
    <message id="CommandLineOutputFailed">
        <source>korvanto: cannot write the output: %1</source>
        <translation>korvanto: cannot write the output: %1</translation>
    </message>
    <message id="PageNoWasm1">
        <source>This browser does not support WebAssembly, so it cannot show Korvanto.</source>
        <translation>This browser does not support WebAssembly, so it cannot show Korvanto.</translation>
    </message>
    <message id="PageNoWasm2">
        <source>Open this file in a recent version of Chrome, Edge, Firefox or Safari.</source>
        <translation>Open this file in a recent version of Chrome, Edge, Firefox or Safari.</translation>
    </message>
    <message id="PageNoScript">
        <source>Korvanto needs JavaScript: turn it on in the browser.</source>
        <translation>Korvanto needs JavaScript: turn it on in the browser.</translation>
    </message>
    <message id="SaveFailedNoPicture">
        <source>Could not save “%1”.
The picture could not be made.</source>
        <translation>Could not save “%1”.
The picture could not be made.</translation>
    </message>
    <message id="SaveFailedPlace">
        <source>Could not save “%1”.
This place cannot be written to (%2).
Please choose another place.</source>
        <translation>Could not save “%1”.
This place cannot be written to (%2).
Please choose another place.</translation>
    </message>
    <message id="SaveFailedWriting">
        <source>Could not save “%1”.
Writing failed part way (%2).
No file was made.</source>
        <translation>Could not save “%1”.
Writing failed part way (%2).
No file was made.</translation>
    </message>
    <message id="SaveRefusedNotAFile">
        <source>Could not save “%1”.
It is not a file but a device, a pipe or a socket, which a picture must not take the place of.
Please choose another name.</source>
        <translation>Could not save “%1”.
It is not a file but a device, a pipe or a socket, which a picture must not take the place of.
Please choose another name.</translation>
    </message>
    <message id="SaveThroughLink">
        <source>“%1” is a symbolic link to “%2”.
Save the picture there, in place of that file?</source>
        <translation>“%1” is a symbolic link to “%2”.
Save the picture there, in place of that file?</translation>
    </message>
    <message id="SaveThroughDanglingLink">
        <source>“%1” is a symbolic link to “%2”, which does not exist.
Save the picture there, as a new file?</source>
        <translation>“%1” is a symbolic link to “%2”, which does not exist.
Save the picture there, as a new file?</translation>
    </message>
    <message id="CauseFolderTakesNoFiles">
        <source>this folder does not take new files</source>
        <translation>this folder does not take new files</translation>
    </message>
    <message id="SaveShortWrite">
        <source>only %2 of %1 bytes could be written</source>
        <translation>only %2 of %1 bytes could be written</translation>
    </message>
    <message id="CauseNotPermitted">
        <source>writing is not permitted</source>
        <translation>writing is not permitted</translation>
    </message>
    <message id="CauseReadOnly">
        <source>the place is read-only</source>
        <translation>the place is read-only</translation>
    </message>
    <message id="CauseNoFolder">
        <source>the folder does not exist</source>
        <translation>the folder does not exist</translation>
    </message>
    <message id="CauseNotAFolder">
        <source>the place is not a folder</source>
        <translation>the place is not a folder</translation>
    </message>
    <message id="CauseIsAFolder">
        <source>a folder of that name exists</source>
        <translation>a folder of that name exists</translation>
    </message>
    <message id="CauseNoSpace">
        <source>there is not enough free space</source>
        <translation>there is not enough free space</translation>
    </message>
    <message id="CauseNameTooLong">
        <source>the file name is too long</source>
        <translation>the file name is too long</translation>
    </message>
    <message id="CauseDevice">
        <source>the device failed to read or write</source>
        <translation>the device failed to read or write</translation>
    </message>
    <message id="CauseUnknown">
        <source>an error of unknown cause (number %1)</source>
        <translation>an error of unknown cause (number %1)</translation>
    </message>
    <message id="MenuZoomIn">
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message id="MenuZoomOut">
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message id="MenuZoomReset">
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message id="WorksheetCaption">
        <source>Central angle %1° · step %2</source>
        <translation>Central angle %1° · step %2</translation>
    </message>
    <message id="CaptionChoiceTitle">
        <source>Caption line</source>
        <translation>Caption line</translation>
    </message>
    <message id="CaptionChoiceBox">
        <source>Write “%1” under the picture</source>
        <translation>Write “%1” under the picture</translation>
    </message>
    <message id="PageSavePng">
        <source>PNG image (fine enough to print)</source>
        <translation>PNG image (fine enough to print)</translation>
    </message>
    <message id="PageSaveSvg">
        <source>SVG image (shapes, sharp at any size)</source>
        <translation>SVG image (shapes, sharp at any size)</translation>
    </message>
    <message id="PageSaveButton">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="PageCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="PageCopied">
        <source>The picture was copied.</source>
        <translation>The picture was copied.</translation>
    </message>
    <message id="PageCopyUnsupported">
        <source>This browser cannot copy the picture to the clipboard. Save it with “Save picture…” and use the file.</source>
        <translation>This browser cannot copy the picture to the clipboard. Save it with “Save picture…” and use the file.</translation>
    </message>
    <message id="PageFullScreenFailed">
        <source>The page could not go full screen.</source>
        <translation>The page could not go full screen.</translation>
    </message>
    <message id="PageFullScreenUnsupported">
        <source>This browser cannot show the page full screen.</source>
        <translation>This browser cannot show the page full screen.</translation>
    </message>
    <message id="PageAboutText">
        <source>&lt;h2&gt;Korvanto %1&lt;/h2&gt;&lt;p&gt;A program for learning: it rolls a circular sector along a straight line without slipping, to study how the points O, A and B move.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How to use it&lt;/b&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Choose a shape from “Semicircle”, “Central angle 120°”, “Central angle 90°” and “Central angle 60°”, or drag point A with the mouse or a finger to change the sector.&lt;/li&gt;&lt;li&gt;“Decide shape” fixes the shape.&lt;/li&gt;&lt;li&gt;“Roll” rolls to the next stop, “Back” back to the one before, “Roll to end” to the end. The scroll bar shows any position. The speed bar is slower to the left and faster to the right.&lt;/li&gt;&lt;li&gt;“Trail of O”, “Trail of A”, “Trail of B” and “Dotted” show the trails.&lt;/li&gt;&lt;li&gt;“Start over” returns to the first screen. Changing the size of the page also returns to the first screen, so switch to full screen before deciding the shape.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;b&gt;Taking the picture out&lt;/b&gt; (right click on the picture, or a long press on a touch screen)&lt;br&gt;Ctrl+C Copy picture　Ctrl+Shift+C Copy figure　Ctrl+Shift+L Copy link to this state&lt;br&gt;Ctrl+S Save picture (PNG, SVG)　Ctrl+P Print&lt;br&gt;F11 Full screen (Esc leaves it)　Ctrl+= Zoom in　Ctrl+- Zoom out　Ctrl+0 100%　F1 About this program&lt;br&gt;F2 Explanation beside the picture　Ctrl+G Go to step　Page Down / Page Up Roll / Back (a presenter&apos;s remote sends them)&lt;br&gt;Language / 言語 in the same menu chooses the language.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License (GPL), version 3 or later (GPL-3.0-or-later). There is no warranty.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Korvanto %1&lt;/h2&gt;&lt;p&gt;A program for learning: it rolls a circular sector along a straight line without slipping, to study how the points O, A and B move.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How to use it&lt;/b&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Choose a shape from “Semicircle”, “Central angle 120°”, “Central angle 90°” and “Central angle 60°”, or drag point A with the mouse or a finger to change the sector.&lt;/li&gt;&lt;li&gt;“Decide shape” fixes the shape.&lt;/li&gt;&lt;li&gt;“Roll” rolls to the next stop, “Back” back to the one before, “Roll to end” to the end. The scroll bar shows any position. The speed bar is slower to the left and faster to the right.&lt;/li&gt;&lt;li&gt;“Trail of O”, “Trail of A”, “Trail of B” and “Dotted” show the trails.&lt;/li&gt;&lt;li&gt;“Start over” returns to the first screen. Changing the size of the page also returns to the first screen, so switch to full screen before deciding the shape.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;b&gt;Taking the picture out&lt;/b&gt; (right click on the picture, or a long press on a touch screen)&lt;br&gt;Ctrl+C Copy picture　Ctrl+Shift+C Copy figure　Ctrl+Shift+L Copy link to this state&lt;br&gt;Ctrl+S Save picture (PNG, SVG)　Ctrl+P Print&lt;br&gt;F11 Full screen (Esc leaves it)　Ctrl+= Zoom in　Ctrl+- Zoom out　Ctrl+0 100%　F1 About this program&lt;br&gt;F2 Explanation beside the picture　Ctrl+G Go to step　Page Down / Page Up Roll / Back (a presenter&apos;s remote sends them)&lt;br&gt;Language / 言語 in the same menu chooses the language.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License (GPL), version 3 or later (GPL-3.0-or-later). There is no warranty.&lt;/p&gt;</translation>
    </message>
    <message id="ExplainStep">
        <source>Step %1 / 360</source>
        <translation>Step %1 / 360</translation>
    </message>
    <message id="ExplainAtRest">
        <source>Starting position, before the roll</source>
        <translation>Starting position, before the roll</translation>
    </message>
    <message id="ExplainPhase">
        <source>Phase %1: %2</source>
        <translation>Phase %1: %2</translation>
    </message>
    <message id="ExplainPhase1">
        <source>turning about point O</source>
        <translation>turning about point O</translation>
    </message>
    <message id="ExplainPhase2">
        <source>turning about point A</source>
        <translation>turning about point A</translation>
    </message>
    <message id="ExplainPhase3">
        <source>the arc rolls along the line</source>
        <translation>the arc rolls along the line</translation>
    </message>
    <message id="ExplainPhase4">
        <source>turning about point B</source>
        <translation>turning about point B</translation>
    </message>
    <message id="ExplainTurn">
        <source>Turn in this phase: %1 / %2</source>
        <translation>Turn in this phase: %1 / %2</translation>
    </message>
    <message id="ExplainPathSoFar">
        <source>Length of the path of point O so far: %1</source>
        <translation>Length of the path of point O so far: %1</translation>
    </message>
    <message id="ExplainPathHeading">
        <source>Length of the path of point %1</source>
        <translation>Length of the path of point %1</translation>
    </message>
    <message id="ExplainAreaHeading">
        <source>Area between the path of point O and the line</source>
        <translation>Area between the path of point O and the line</translation>
    </message>
    <message id="ExplainWorking">
        <source>Phase %1 (%2): %3</source>
        <translation>Phase %1 (%2): %3</translation>
    </message>
    <message id="ExplainStill">
        <source>point %1 is the centre of the turn and does not move</source>
        <translation>point %1 is the centre of the turn and does not move</translation>
    </message>
    <message id="ExplainArc">
        <source>arc with centre %1, radius %2 and angle %3</source>
        <translation>arc with centre %1, radius %2 and angle %3</translation>
    </message>
    <message id="ExplainSegment">
        <source>line segment as long as the arc AB that rolled</source>
        <translation>line segment as long as the arc AB that rolled</translation>
    </message>
    <message id="ExplainCycloid">
        <source>part of a cycloid</source>
        <translation>part of a cycloid</translation>
    </message>
    <message id="ExplainSector">
        <source>sector with centre %1, radius %2 and angle %3</source>
        <translation>sector with centre %1, radius %2 and angle %3</translation>
    </message>
    <message id="ExplainRectangle">
        <source>rectangle of height %1 and width %2</source>
        <translation>rectangle of height %1 and width %2</translation>
    </message>
    <message id="ExplainTotal">
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message id="ExplainApprox">
        <source>≈</source>
        <translation>≈</translation>
    </message>
    <message id="MenuExplanation">
        <source>Explanation</source>
        <translation>Explanation</translation>
    </message>
    <message id="MenuGoToStep">
        <source>Go to step…</source>
        <translation>Go to step…</translation>
    </message>
    <message id="ExplainTitle">
        <source>Explanation</source>
        <translation>Explanation</translation>
    </message>
    <message id="ExplainWholeWorking">
        <source>Show the whole working</source>
        <translation>Show the whole working</translation>
    </message>
    <message id="ExplainNotDecided">
        <source>Decide the shape: the mathematics of its roll appears here.</source>
        <translation>Decide the shape: the mathematics of its roll appears here.</translation>
    </message>
    <message id="GuideCentre">
        <source>centre %1</source>
        <translation>centre %1</translation>
    </message>
    <message id="GuideRadius">
        <source>radius %1</source>
        <translation>radius %1</translation>
    </message>
    <message id="GuideLine">
        <source>O moves along a straight line</source>
        <translation>O moves along a straight line</translation>
    </message>
    <message id="GoToStepTitle">
        <source>Go to step</source>
        <translation>Go to step</translation>
    </message>
    <message id="GoToStepPrompt">
        <source>Step (0 to 360):</source>
        <translation>Step (0 to 360):</translation>
    </message>
    <message id="GoToStepGo">
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message id="GoToStepCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="GoToStepNotANumber">
        <source>Enter a whole number from 0 to 360.</source>
        <translation>Enter a whole number from 0 to 360.</translation>
    </message>
    <message id="GoToStepOutOfRange">
        <source>The step goes from 0 to 360.</source>
        <translation>The step goes from 0 to 360.</translation>
    </message>
    <message id="GoToStepNotDecided">
        <source>Decide the shape first: then the roll can go to a step.</source>
        <translation>Decide the shape first: then the roll can go to a step.</translation>
    </message>
    <message id="StateTooLong">
        <source>The lesson's description is too long: at most %1 characters.</source>
        <translation>The lesson's description is too long: at most %1 characters.</translation>
    </message>
    <message id="StateNotAnItem">
        <source>“%1” is not of the form name=value.</source>
        <translation>“%1” is not of the form name=value.</translation>
    </message>
    <message id="StateUnknownKey">
        <source>There is no “%1”: use shape, step and trails.</source>
        <translation>There is no “%1”: use shape, step and trails.</translation>
    </message>
    <message id="StateRepeatedKey">
        <source>%1 is given twice.</source>
        <translation>%1 is given twice.</translation>
    </message>
    <message id="StateBadShape">
        <source>%1 “%2” is not a shape: give semicircle or a central angle from 1 to 180.</source>
        <translation>%1 “%2” is not a shape: give semicircle or a central angle from 1 to 180.</translation>
    </message>
    <message id="StateBadStep">
        <source>%1 “%2” is not a step: give a whole number from 0 to 360.</source>
        <translation>%1 “%2” is not a step: give a whole number from 0 to 360.</translation>
    </message>
    <message id="StateBadTrail">
        <source>%1 “%2” is not a trail: list O, A, B and dotted, separated by commas.</source>
        <translation>%1 “%2” is not a trail: list O, A, B and dotted, separated by commas.</translation>
    </message>
    <message id="StateRepeatedTrail">
        <source>%1 lists “%2” twice.</source>
        <translation>%1 lists “%2” twice.</translation>
    </message>
    <message id="SheetQuestion">
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message id="SheetAnswer">
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message id="SheetAsOnScreen">
        <source>As on screen</source>
        <translation>As on screen</translation>
    </message>
    <message id="SheetTitle">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="SheetLegendStart">
        <source>start (step 0)</source>
        <translation>start (step 0)</translation>
    </message>
    <message id="SheetLegendAfterO">
        <source>after the turn about O</source>
        <translation>after the turn about O</translation>
    </message>
    <message id="SheetLegendAfterA">
        <source>after the turn about A</source>
        <translation>after the turn about A</translation>
    </message>
    <message id="SheetLegendAfterRoll">
        <source>after the arc has rolled</source>
        <translation>after the arc has rolled</translation>
    </message>
    <message id="SheetLegendCurrent">
        <source>step %1</source>
        <translation>step %1</translation>
    </message>
    <message id="SheetLegendPathOfO">
        <source>path of O</source>
        <translation>path of O</translation>
    </message>
    <message id="SheetLegendCentre">
        <source>centre of a turn</source>
        <translation>centre of a turn</translation>
    </message>
    <message id="SheetRadius">
        <source>radius %1 cm</source>
        <translation>radius %1 cm</translation>
    </message>
    <message id="SheetDoesNotFit">
        <source>With a radius of %1 cm the figure does not fit the paper; up to %2 cm it fits.</source>
        <translation>With a radius of %1 cm the figure does not fit the paper; up to %2 cm it fits.</translation>
    </message>
    <message id="MenuCopyFigure">
        <source>Copy figure</source>
        <translation>Copy figure</translation>
    </message>
    <message id="MenuCopyLink">
        <source>Copy link to this state</source>
        <translation>Copy link to this state</translation>
    </message>
    <message id="MenuCopyCommand">
        <source>Copy command for this state</source>
        <translation>Copy command for this state</translation>
    </message>
    <message id="SheetChoicesTitle">
        <source>Worksheet</source>
        <translation>Worksheet</translation>
    </message>
    <message id="SheetPaperLabel">
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message id="SheetPaperA4Portrait">
        <source>A4 portrait</source>
        <translation>A4 portrait</translation>
    </message>
    <message id="SheetPaperA4Landscape">
        <source>A4 landscape</source>
        <translation>A4 landscape</translation>
    </message>
    <message id="SheetPaperFigure">
        <source>Figure alone</source>
        <translation>Figure alone</translation>
    </message>
    <message id="SheetRadiusLabel">
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message id="SheetStyleLabel">
        <source>Colours</source>
        <translation>Colours</translation>
    </message>
    <message id="SheetStyleColour">
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message id="SheetStyleBlackAndWhite">
        <source>Black and white</source>
        <translation>Black and white</translation>
    </message>
    <message id="SheetVersionLabel">
        <source>Sheet</source>
        <translation>Sheet</translation>
    </message>
    <message id="SheetSaveAtRadius">
        <source>Save at %1 cm</source>
        <translation>Save at %1 cm</translation>
    </message>
    <message id="SheetPrintAtRadius">
        <source>Print at %1 cm</source>
        <translation>Print at %1 cm</translation>
    </message>
    <message id="SheetGoBack">
        <source>Go back</source>
        <translation>Go back</translation>
    </message>
    <message id="SheetCaptionBox">
        <source>Write the line naming the sheet (“%1”)</source>
        <translation>Write the line naming the sheet (“%1”)</translation>
    </message>
    <message id="CommandLineRepeated">
        <source>korvanto: the option '%1' is given twice (see korvanto --help)</source>
        <translation>korvanto: the option '%1' is given twice (see korvanto --help)</translation>
    </message>
    <message id="CommandLineWorksheetOnly">
        <source>korvanto: the option '%1' goes only with --worksheet (see korvanto --help)</source>
        <translation>korvanto: the option '%1' goes only with --worksheet (see korvanto --help)</translation>
    </message>
    <message id="CommandLineBadChoice">
        <source>korvanto: %1 cannot be '%2': give one of %3</source>
        <translation>korvanto: %1 cannot be '%2': give one of %3</translation>
    </message>
    <message id="CommandLineBadRadius">
        <source>korvanto: --radius-cm cannot be '%1': give the radius in centimetres from 1 to 5, with at most one decimal, such as 3 or 2.5</source>
        <translation>korvanto: --radius-cm cannot be '%1': give the radius in centimetres from 1 to 5, with at most one decimal, such as 3 or 2.5</translation>
    </message>
    <message id="CommandLineBadFileType">
        <source>korvanto: the worksheet's name '%1' does not end in .svg, .pdf or .png, which say what to write</source>
        <translation>korvanto: the worksheet's name '%1' does not end in .svg, .pdf or .png, which say what to write</translation>
    </message>
    <message id="CommandLineTryRadius">
        <source>Give --radius-cm %1 or less, or another --paper.</source>
        <translation>Give --radius-cm %1 or less, or another --paper.</translation>
    </message>
    <message id="CommandLineThroughLink">
        <source>korvanto: '%1' is a symbolic link to '%2': give that name to replace the file it points to</source>
        <translation>korvanto: '%1' is a symbolic link to '%2': give that name to replace the file it points to</translation>
    </message>
    <message id="PageFigureCopied">
        <source>The figure was copied.</source>
        <translation>The figure was copied.</translation>
    </message>
    <message id="PageLinkCopied">
        <source>The link to this state was copied.</source>
        <translation>The link to this state was copied.</translation>
    </message>
    <message id="PageLinkUnsupported">
        <source>This browser cannot copy the link. It is: %1</source>
        <translation>This browser cannot copy the link. It is: %1</translation>
    </message>
</context>
</TS>
