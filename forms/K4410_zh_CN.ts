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
</TS>
