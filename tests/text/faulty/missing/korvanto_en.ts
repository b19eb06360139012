<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Korvanto developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Command1">
        <source>Decide shape</source>
        <translation>Decide shape</translation>
    </message>
</context>
</TS>
