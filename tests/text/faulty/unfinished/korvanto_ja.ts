<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Korvanto developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="Command1">
        <source>Decide shape</source>
        <translation>扇形の決定</translation>
    </message>
    <message id="Command3">
        <source>Start over</source>
        <translation>初期画面へ</translation>
    </message>
</context>
</TS>
