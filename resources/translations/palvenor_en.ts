<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>Palvenor was not closed properly. Restore %n decisions with unsaved changes?</source>
        <translation>
            <numerusform>Palvenor was not closed properly. Restore %n decision with unsaved changes?</numerusform>
            <numerusform>Palvenor was not closed properly. Restore %n decisions with unsaved changes?</numerusform>
        </translation>
    </message>
</context>
</TS>
