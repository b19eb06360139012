<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Command1">
        <source>Decide shape</source>
        <translation>Decide shape</translation>
    </message>
    <message id="Command3">
        <source>Start over</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
