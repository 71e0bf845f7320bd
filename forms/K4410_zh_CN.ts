<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Tfrmmain</name>
    <message>
        <source>Harmonic Power Clamp Meter</source>
        <translation>谐波功率表</translation>
    </message>
</context>
<context>
    <name>LiveDecoders</name>
    <message>
        <source>Single-phase power</source>
        <translation>单相功率</translation>
    </message>
    <message>
        <source>Single-phase power factor</source>
        <translation>单相功率因数</translation>
    </message>
    <message>
        <source>Three-phase power</source>
        <translation>三相功率</translation>
    </message>
    <message>
        <source>Current harmonic</source>
        <translation>电流谐波</translation>
    </message>
    <message>
        <source>Voltage harmonic</source>
        <translation>电压谐波</translation>
    </message>
</context>
</TS>
