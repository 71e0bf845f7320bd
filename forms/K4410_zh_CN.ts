<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Tfrmmain</name>
    <message>
        <source>Harmonic Power Clamp Meter</source>
        <translation>谐波功率表</translation>
    </message>
    <message>
        <source>Option data</source>
        <comment>BitBtn6</comment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>BitBtn32</comment>
        <translation>导出</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>BitBtn7</comment>
        <translation>打印</translation>
    </message>
    <message>
        <source>Single-phase power factor</source>
        <comment>BitBtn9</comment>
        <translation>功率因数</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <comment>BitBtn27</comment>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <comment>BitBtn11</comment>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>BitBtn13</comment>
        <translation>移动</translation>
    </message>
    <message>
        <source>Cursor</source>
        <comment>BitBtn12</comment>
        <translation>游标</translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>BitBtn14</comment>
        <translation>还原</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>BitBtn5</comment>
        <translation>启动监控</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>BitBtn2</comment>
        <translation>停止监控</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>BitBtn8</comment>
        <translation>退出</translation>
    </message>
    <message>
        <source>current</source>
        <comment>PageControl2</comment>
        <translation>电   流</translation>
    </message>
    <message>
        <source>current peak</source>
        <comment>PageControl2</comment>
        <translation>电流峰值</translation>
    </message>
    <message>
        <source>voltage</source>
        <comment>PageControl2</comment>
        <translation>电    压</translation>
    </message>
    <message>
        <source>voltage peak</source>
        <comment>PageControl2</comment>
        <translation>电压峰值</translation>
    </message>
    <message>
        <source>active power</source>
        <comment>PageControl2</comment>
        <translation>有功功率</translation>
    </message>
    <message>
        <source>apparent power</source>
        <comment>PageControl2</comment>
        <translation>视在功率</translation>
    </message>
    <message>
        <source>reactive power</source>
        <comment>PageControl2</comment>
        <translation>无  功</translation>
    </message>
    <message>
        <source>apparent reactive Power</source>
        <comment>PageControl2</comment>
        <translation>视在无功</translation>
    </message>
    <message>
        <source>cosФ</source>
        <comment>PageControl2</comment>
        <translation>功率因数(cosФ)</translation>
    </message>
    <message>
        <source>current</source>
        <comment>PageControl1</comment>
        <translation>电   流</translation>
    </message>
    <message>
        <source>current peak</source>
        <comment>PageControl1</comment>
        <translation>电流峰值</translation>
    </message>
    <message>
        <source>voltage</source>
        <comment>PageControl1</comment>
        <translation>电    压</translation>
    </message>
    <message>
        <source>voltage peak</source>
        <comment>PageControl1</comment>
        <translation>电压峰值</translation>
    </message>
    <message>
        <source>cosФ</source>
        <comment>PageControl1</comment>
        <translation>功率因数(cosФ)</translation>
    </message>
    <message>
        <source>sinФ</source>
        <comment>PageControl1</comment>
        <translation>反功率因数(sinФ)</translation>
    </message>
    <message>
        <source>phase angle</source>
        <comment>PageControl1</comment>
        <translation>相  角</translation>
    </message>
    <message>
        <source>current</source>
        <comment>PageControl3</comment>
        <translation>电   流</translation>
    </message>
    <message>
        <source>current peak</source>
        <comment>PageControl3</comment>
        <translation>电流峰值</translation>
    </message>
    <message>
        <source>voltage</source>
        <comment>PageControl3</comment>
        <translation>电    压</translation>
    </message>
    <message>
        <source>voltage peak</source>
        <comment>PageControl3</comment>
        <translation>电压峰值</translation>
    </message>
    <message>
        <source>active power</source>
        <comment>PageControl3</comment>
        <translation>有功功率</translation>
    </message>
    <message>
        <source>apparent power</source>
        <comment>PageControl3</comment>
        <translation>视在功率</translation>
    </message>
    <message>
        <source>cosФ</source>
        <comment>PageControl3</comment>
        <translation>功率因数(cosФ)</translation>
    </message>
    <message>
        <source>sinФ</source>
        <comment>PageControl3</comment>
        <translation>反功率因数(sinФ)</translation>
    </message>
    <message>
        <source>phase angle</source>
        <comment>PageControl3</comment>
        <translation>相  角</translation>
    </message>
    <message>
        <source>current harmonic</source>
        <comment>PageControl10</comment>
        <translation>电流谐波</translation>
    </message>
    <message>
        <source>THD_F</source>
        <comment>PageControl10</comment>
        <translation>总谐波畸变率F</translation>
    </message>
    <message>
        <source>THD_R</source>
        <comment>PageControl10</comment>
        <translation>总谐波畸变率R</translation>
    </message>
    <message>
        <source>voltage harmonic</source>
        <comment>PageControl7</comment>
        <translation>电压谐波</translation>
    </message>
    <message>
        <source>THD_F</source>
        <comment>PageControl7</comment>
        <translation>总谐波畸变率F</translation>
    </message>
    <message>
        <source>THD_R</source>
        <comment>PageControl7</comment>
        <translation>总谐波畸变率R</translation>
    </message>
    <message>
        <source>current</source>
        <comment>PageControl4</comment>
        <translation>电   流</translation>
    </message>
    <message>
        <source>current peak</source>
        <comment>PageControl4</comment>
        <translation>电流峰值</translation>
    </message>
    <message>
        <source>voltage</source>
        <comment>PageControl4</comment>
        <translation>电    压</translation>
    </message>
    <message>
        <source>voltage peak</source>
        <comment>PageControl4</comment>
        <translation>电压峰值</translation>
    </message>
    <message>
        <source>active power</source>
        <comment>PageControl4</comment>
        <translation>功  率</translation>
    </message>
    <message>
        <source>apparent power</source>
        <comment>PageControl4</comment>
        <translation>视在功率</translation>
    </message>
    <message>
        <source>reactive power</source>
        <comment>PageControl4</comment>
        <translation>无  功</translation>
    </message>
    <message>
        <source>apparent reactive power</source>
        <comment>PageControl4</comment>
        <translation>视在无功</translation>
    </message>
    <message>
        <source>cosФ</source>
        <comment>PageControl4</comment>
        <translation>功率因数(cosФ)</translation>
    </message>
    <message>
        <source>sinФ</source>
        <comment>PageControl4</comment>
        <translation>反功率因数(sinФ)</translation>
    </message>
    <message>
        <source>phase angle</source>
        <comment>PageControl4</comment>
        <translation>相角</translation>
    </message>
    <message>
        <source>voltage harmonic</source>
        <comment>PageControl4</comment>
        <translation>电压谐波</translation>
    </message>
    <message>
        <source>THD_F(Voltage)</source>
        <comment>PageControl4</comment>
        <translation>总谐波畸变率F(电压)</translation>
    </message>
    <message>
        <source>THD_R(Voltage)</source>
        <comment>PageControl4</comment>
        <translation>总谐波畸变率R(电压)</translation>
    </message>
    <message>
        <source>current harmonic</source>
        <comment>PageControl4</comment>
        <translation>电流谐波</translation>
    </message>
    <message>
        <source>THD_F(Current)</source>
        <comment>PageControl4</comment>
        <translation>总谐波畸变率F(电流)</translation>
    </message>
    <message>
        <source>THD_R(Current)</source>
        <comment>PageControl4</comment>
        <translation>总谐波畸变率R(电流)</translation>
    </message>
    <message>
        <source>currently min/max</source>
        <translation>当前最小值/最大值</translation>
    </message>
    <message>
        <source>currently data</source>
        <translation>当前数据</translation>
    </message>
    <message>
        <source>active power</source>
        <translation>有功功率</translation>
    </message>
    <message>
        <source>apparent power</source>
        <translation>视在功率</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>电    压</translation>
    </message>
    <message>
        <source>current</source>
        <translation>电    流</translation>
    </message>
    <message>
        <source>voltage peak</source>
        <translation>电压峰值</translation>
    </message>
    <message>
        <source>current peak</source>
        <translation>电流峰值</translation>
    </message>
    <message>
        <source>Currently Min/Max</source>
        <translation>当前最小值/最大值</translation>
    </message>
    <message>
        <source>current </source>
        <translation>电    流</translation>
    </message>
    <message>
        <source>current</source>
        <comment>Panel23</comment>
        <translation>电  流</translation>
    </message>
    <message>
        <source>THD_F</source>
        <translation>总谐波畸变率F</translation>
    </message>
    <message>
        <source>THD_R</source>
        <translation>总谐波畸变率R</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>频   率</translation>
    </message>
    <message>
        <source>current harmonic</source>
        <translation>当次谐波</translation>
    </message>
    <message>
        <source>harmonic %</source>
        <translation>谐波百分比</translation>
    </message>
    <message>
        <source>voltage harmonic</source>
        <translation>当次谐波</translation>
    </message>
    <message>
        <source>Current Peak</source>
        <translation>电流峰值</translation>
    </message>
    <message>
        <source>Monitor stoped</source>
        <translation>监控已停止</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>N10</comment>
        <translation>导出</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>N5</comment>
        <translation>打印</translation>
    </message>
    <message>
        <source>Option data</source>
        <comment>N7</comment>
        <translation>设置数据</translation>
    </message>
    <message>
        <source>Exit system</source>
        <comment>N13</comment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>N11</comment>
        <translation>显示</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>N16</comment>
        <translation>退出</translation>
    </message>
    <message>
        <source>File</source>
        <comment>N1</comment>
        <translation>文 件</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>N15</comment>
        <translation>端口</translation>
    </message>
    <message>
        <source>Option</source>
        <comment>N6</comment>
        <translation>设 置</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>N12</comment>
        <translation>退 出</translation>
    </message>
    <message>
        <source>Deleting temp data, please wait...</source>
        <translation>正成删除临时数据请稍等...</translation>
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
<context>
    <name>Program</name>
    <message>
        <source>Program is running!</source>
        <translation>该程序已经运行!</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>无法打开数据库 %1：%2</translation>
    </message>
</context>
<context>
    <name>ReceiveBatch</name>
    <message>
        <source>Monitoring...</source>
        <translation>接收中...</translation>
    </message>
    <message>
        <source>Monitor stoped</source>
        <translation>接收已停止</translation>
    </message>
    <message>
        <source>Monitor Stoped</source>
        <translation>接收已停止</translation>
    </message>
    <message>
        <source>Serial initialization has not yet been completed or serial port settings are not correct，please check!</source>
        <comment>Start</comment>
        <translation>串口设置不正确!</translation>
    </message>
    <message>
        <source>Serial initialization has not yet been completed or serial port settings are not correct，please check!</source>
        <comment>port menu</comment>
        <translation>串口初始化还没有完成或串口设置不正确，请检查</translation>
    </message>
    <message>
        <source>Accept data</source>
        <translation>接到数据</translation>
    </message>
    <message>
        <source>No data, please check!</source>
        <translation>没有接到数据，请检查!</translation>
    </message>
    <message>
        <source>Stoped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>The folder %1 for the received data cannot be created: %2</source>
        <translation>无法创建接收数据的文件夹 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 for the received data cannot be written: %2</source>
        <translation>无法写入接收数据的文件 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 for the received data cannot be deleted: %2</source>
        <translation>无法删除接收数据的文件 %1：%2</translation>
    </message>
    <message>
        <source>it holds %1 of the %2 bytes written</source>
        <translation>写入 %2 字节，文件中只有 %1 字节</translation>
    </message>
    <message>
        <source>Frames received from the meter and not yet stored: %1.
They cannot be stored now (%2) and are lost if the program closes. Close anyway?</source>
        <translation>已从仪表接收但尚未保存的数据帧：%1 帧。
现在无法保存（%2），程序关闭后将丢失。仍要关闭吗？</translation>
    </message>
</context>
<context>
    <name>Tfrmoption</name>
    <message>
        <source>Option</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Gridx</source>
        <translation>网格X</translation>
    </message>
    <message>
        <source>Gridy</source>
        <translation>网格Y</translation>
    </message>
    <message>
        <source>Curve former color</source>
        <translation>曲线前景颜色</translation>
    </message>
    <message>
        <source>Curve background color</source>
        <translation>曲线背景颜色</translation>
    </message>
    <message>
        <source>Curve word color</source>
        <translation>曲线文字颜色</translation>
    </message>
    <message>
        <source>Curve color</source>
        <translation>曲线颜色</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>网格颜色</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>测试人</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>测试对象</translation>
    </message>
    <message>
        <source>Instrument s/n</source>
        <translation>仪器编号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>测试日期</translation>
    </message>
    <message>
        <source>Trademark</source>
        <translation>商标</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>产品型号</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Some functions need to restart the software system!</source>
        <translation>有些功能需重新启动系统才生效,建议重新启动系统</translation>
    </message>
</context>
<context>
    <name>Tfrmout</name>
    <message>
        <source>Export Data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <source>Export path：</source>
        <translation>导出路径：</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>    State</source>
        <translation>      状  态</translation>
    </message>
    <message>
        <source>      State</source>
        <translation>      状  态</translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation>正在导出数据...</translation>
    </message>
</context>
<context>
    <name>Tfrmprint</name>
    <message>
        <source>Select Print</source>
        <translation>打印选择</translation>
    </message>
    <message>
        <source>Select report：</source>
        <translation>选择报表：</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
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
        <source>Current harmonic </source>
        <translation>电流谐波</translation>
    </message>
    <message>
        <source>Voltage harmonic </source>
        <translation>电压谐波</translation>
    </message>
    <message>
        <source>Single-phase power(store)</source>
        <translation>单相功率(存储)</translation>
    </message>
    <message>
        <source>Single-phase power factor(store)</source>
        <translation>单相功率因数(存储)</translation>
    </message>
    <message>
        <source>Three-phase power(store)</source>
        <translation>三相功率(存储)</translation>
    </message>
    <message>
        <source>Current harmonic(store)</source>
        <translation>电流谐波(存储)</translation>
    </message>
    <message>
        <source>Voltage harmonic(store)</source>
        <translation>电压谐波(存储)</translation>
    </message>
    <message>
        <source>Datase no data</source>
        <translation>库中没有记录</translation>
    </message>
    <message>
        <source>Instrument S/N： </source>
        <translation>仪器编号： </translation>
    </message>
    <message>
        <source>Object： </source>
        <translation>测试对象： </translation>
    </message>
    <message>
        <source>Operator： </source>
        <translation>测试人： </translation>
    </message>
    <message>
        <source>Date： </source>
        <translation>测试日期： </translation>
    </message>
    <message>
        <source>Total %1   Page</source>
        <translation>共 %1   页</translation>
    </message>
</context>
<context>
    <name>Tqpower</name>
    <message>
        <source>Test report of harmonic power clamp meter</source>
        <translation>谐波功率测试报告</translation>
    </message>
    <message>
        <source>Mode：</source>
        <translation>测试模式 ：</translation>
    </message>
    <message>
        <source>kW/1phase</source>
        <translation>单相功率</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Censor：</source>
        <translation>审核：</translation>
    </message>
    <message>
        <source>Approval by：</source>
        <translation>批准：  </translation>
    </message>
    <message>
        <source>voltage    　　     V</source>
        <translation>电压          V</translation>
    </message>
    <message>
        <source>current                     A</source>
        <translation>电流        A</translation>
    </message>
    <message>
        <source>voltage peak            V</source>
        <translation>电压 峰值      V</translation>
    </message>
    <message>
        <source>current peak            A</source>
        <translation>电流 峰值       A</translation>
    </message>
    <message>
        <source> cosФ</source>
        <translation>功率 因数   cosФ</translation>
    </message>
    <message>
        <source>power               kW</source>
        <translation>有功 功率      kW</translation>
    </message>
    <message>
        <source>apparent power            kVA</source>
        <translation>视在 功率    kVA</translation>
    </message>
    <message>
        <source>reactive  power            kar</source>
        <translation>无功 功率    kW</translation>
    </message>
    <message>
        <source>frequency                      Hz</source>
        <translation>频率          Hz</translation>
    </message>
    <message>
        <source>power  min         kW</source>
        <translation> 有功  功率 最小值   kW</translation>
    </message>
    <message>
        <source>apparent  power   Min     kVA</source>
        <translation> 视在  功率 最小值  kVA</translation>
    </message>
    <message>
        <source>current   min               A</source>
        <translation> 电流 最小值        A</translation>
    </message>
    <message>
        <source>voltage  min            V</source>
        <translation> 电压 最小值        V</translation>
    </message>
    <message>
        <source>current  peak   min     A</source>
        <translation> 电流  峰值 最小值   A</translation>
    </message>
    <message>
        <source>voltage  peak    min     V</source>
        <translation> 电压  峰值 最小值   V</translation>
    </message>
    <message>
        <source>power  max         kW</source>
        <translation> 有功  功率 最大值   kW</translation>
    </message>
    <message>
        <source>apparent  power    max     kVA</source>
        <translation> 视在  功率 最大值  kVA</translation>
    </message>
    <message>
        <source>current  max             A</source>
        <translation> 电流 最大值        A</translation>
    </message>
    <message>
        <source>voltage   max            V</source>
        <translation> 电压 最大值        V</translation>
    </message>
    <message>
        <source>current  peak   max     A</source>
        <translation> 电流  峰值 最大值   A</translation>
    </message>
    <message>
        <source>voltage  peak   max     V</source>
        <translation> 电压  峰值 最大值   V</translation>
    </message>
</context>
<context>
    <name>Tprintpowerys</name>
    <message>
        <source>Test report of harmonic power clamp meter</source>
        <translation>谐波功率测试报告</translation>
    </message>
    <message>
        <source>Mode：</source>
        <translation>测试模式：</translation>
    </message>
    <message>
        <source>Ф/1phase</source>
        <translation>单相功率因数</translation>
    </message>
    <message>
        <source>page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Censor：</source>
        <translation>审核</translation>
    </message>
    <message>
        <source>Approval by： </source>
        <translation>批准 </translation>
    </message>
    <message>
        <source>voltage                   　v</source>
        <translation>电压                      V</translation>
    </message>
    <message>
        <source>current  　　        　     A</source>
        <translation>电流                    A</translation>
    </message>
    <message>
        <source>voltag peak              V</source>
        <translation>电压 峰值            V</translation>
    </message>
    <message>
        <source>current peak                A</source>
        <translation>电流 峰值             A</translation>
    </message>
    <message>
        <source>      cosФ</source>
        <translation>功率 因数      cosФ</translation>
    </message>
    <message>
        <source>              sinФ</source>
        <translation>反功率   因数                sinФ</translation>
    </message>
    <message>
        <source>phase angle               。</source>
        <translation>相角                  。</translation>
    </message>
    <message>
        <source>frequency                                 Hz</source>
        <translation>频率                   Hz</translation>
    </message>
    <message>
        <source>current    min      　　      A</source>
        <translation>  电流  最小值                 A</translation>
    </message>
    <message>
        <source>voltage   min                  V</source>
        <translation> 电压   最小值                 V</translation>
    </message>
    <message>
        <source>current   peak      min        A</source>
        <translation>  电流    峰值 最小值      A</translation>
    </message>
    <message>
        <source>voltage   peak     min        V</source>
        <translation>  电压     峰值 最小值      V</translation>
    </message>
    <message>
        <source>current   max                    A</source>
        <translation> 电流   最大值                  A</translation>
    </message>
    <message>
        <source>voltage    max                    V</source>
        <translation>  电压  最大值                  V</translation>
    </message>
    <message>
        <source>current   peak     max        A</source>
        <translation> 电流    峰值 最大值      A</translation>
    </message>
    <message>
        <source> voltage    peak      max         V</source>
        <translation>  电压     峰值 最大值      V</translation>
    </message>
</context>
<context>
    <name>Tqthreepower</name>
    <message>
        <source>Test report of harmonic power clamp meter</source>
        <translation>谐波功率测试报告</translation>
    </message>
    <message>
        <source>MODE： </source>
        <translation>测试模式： </translation>
    </message>
    <message>
        <source>kW/Ф/3phase</source>
        <translation>三相功率</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Censor：</source>
        <translation>审核：</translation>
    </message>
    <message>
        <source>Approval by：</source>
        <translation>批准：</translation>
    </message>
    <message>
        <source>voltage                           V</source>
        <translation>电压                      V</translation>
    </message>
    <message>
        <source>current                           A</source>
        <translation>电流                      A</translation>
    </message>
    <message>
        <source>voltage peak                   V</source>
        <translation>电压 峰值             V</translation>
    </message>
    <message>
        <source>current peak                A</source>
        <translation>电流 峰值             A</translation>
    </message>
    <message>
        <source>         cosФ</source>
        <translation>功率 因数         CosФ</translation>
    </message>
    <message>
        <source>        sinФ</source>
        <translation>反功率 因数           SinФ</translation>
    </message>
    <message>
        <source>phase angle      Ф        o</source>
        <translation>相角             Ф       o</translation>
    </message>
    <message>
        <source> power                         kW</source>
        <translation>有功 功率            kW</translation>
    </message>
    <message>
        <source>apparent power             kVA</source>
        <translation>视在 功率           kVA</translation>
    </message>
    <message>
        <source>frequency                                    Hz</source>
        <translation>频率                      Hz</translation>
    </message>
    <message>
        <source>  power     min                     kW</source>
        <translation>  有功     功率 最小值    kW</translation>
    </message>
    <message>
        <source>apparent  power      min       kVA</source>
        <translation>  视在     功率 最小值    kVA</translation>
    </message>
    <message>
        <source>current     min                      A</source>
        <translation>  电流 最小值                   A</translation>
    </message>
    <message>
        <source>voltage      min                       V</source>
        <translation>  电压 最小值                    V</translation>
    </message>
    <message>
        <source>current  peak      min          A</source>
        <translation>  电流     峰值 最小值      A</translation>
    </message>
    <message>
        <source>voltage  peak     min          V</source>
        <translation>  电压     峰值 最小值      V</translation>
    </message>
    <message>
        <source> power     max                    kW</source>
        <translation>  有功     功率 最大值     kW</translation>
    </message>
    <message>
        <source>apparent power       max       kVA</source>
        <translation>  视在     功率 最大值    kVA</translation>
    </message>
    <message>
        <source>current     max                      A</source>
        <translation>  电流  最大值                   A</translation>
    </message>
    <message>
        <source>voltage     max                      V</source>
        <translation>  电压 最大值                   V</translation>
    </message>
    <message>
        <source>current  peak      max          A</source>
        <translation>  电流     峰值 最大值      A</translation>
    </message>
    <message>
        <source>voltage peak       max         V</source>
        <translation>  电压     峰值 最大值      V</translation>
    </message>
</context>
<context>
    <name>TQdlxb</name>
    <message>
        <source>Test report of harmonic power clamp meter</source>
        <translation>谐波功率测试报告    </translation>
    </message>
    <message>
        <source>Mode：</source>
        <translation>测试模式：</translation>
    </message>
    <message>
        <source>current harmonic</source>
        <translation>电流谐波</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Censor：</source>
        <translation>审核：</translation>
    </message>
    <message>
        <source>Approval by：</source>
        <translation>批准：</translation>
    </message>
    <message>
        <source>numer of harmonic</source>
        <translation>谐波次数</translation>
    </message>
    <message>
        <source>current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>harmonic　％</source>
        <translation>谐波　％</translation>
    </message>
    <message>
        <source>F THD　％</source>
        <translation>F THD　％</translation>
    </message>
    <message>
        <source>R THD　％</source>
        <translation>R THD　％</translation>
    </message>
</context>
<context>
    <name>TQdyxbprint</name>
    <message>
        <source>Test report of harmonic power clamp meter</source>
        <translation>谐波功率测试报告</translation>
    </message>
    <message>
        <source>Mode：</source>
        <translation>测试模式：</translation>
    </message>
    <message>
        <source>voltage harmonic</source>
        <translation>电压谐波</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Censor：</source>
        <translation>审核：</translation>
    </message>
    <message>
        <source>Approval by：</source>
        <translation>批准：</translation>
    </message>
    <message>
        <source>numer of harmonic</source>
        <translation>谐波次数</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>harmonic　％</source>
        <translation>谐波　％</translation>
    </message>
    <message>
        <source>F THD　％</source>
        <translation>F THD　％</translation>
    </message>
    <message>
        <source>R THD　％</source>
        <translation>R THD　％</translation>
    </message>
</context>
<context>
    <name>Tqpoowermemo</name>
    <message>
        <source>Test report of harmonic power clamp meter</source>
        <translation>谐波功率测试报告</translation>
    </message>
    <message>
        <source>Mode ： </source>
        <translation>测试模式 ： </translation>
    </message>
    <message>
        <source>kW/1phase</source>
        <translation>单相功率</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Censor：</source>
        <translation>审核：</translation>
    </message>
    <message>
        <source>Approval by：</source>
        <translation>批准：</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>编        号</translation>
    </message>
    <message>
        <source>voltage                  V</source>
        <translation>电压                    V</translation>
    </message>
    <message>
        <source>current                     A</source>
        <translation>电流                    A</translation>
    </message>
    <message>
        <source>voltage  peak                    V</source>
        <translation>电压 峰值             V</translation>
    </message>
    <message>
        <source>current    peak                       A</source>
        <translation>电流 峰值             A</translation>
    </message>
    <message>
        <source>                cosФ</source>
        <translation>功率 因数     cosФ</translation>
    </message>
    <message>
        <source>power                              kW</source>
        <translation>有功 功率           kW</translation>
    </message>
    <message>
        <source>apparent power                    kVA</source>
        <translation>视在 功率           kVA</translation>
    </message>
    <message>
        <source>reactive power                   kar</source>
        <translation>无功 功率           kW</translation>
    </message>
    <message>
        <source>frequency                                       Hz</source>
        <translation>频率                      Hz</translation>
    </message>
    <message>
        <source> power    min                  kW</source>
        <translation>  有功    功率 最小值     kW</translation>
    </message>
    <message>
        <source>apparent   power        Min          kVA</source>
        <translation>  视在    功率 最小值   kVA</translation>
    </message>
    <message>
        <source>Current        Min                          A</source>
        <translation>  电流 最小值                  A</translation>
    </message>
    <message>
        <source>Voltage      Min                           V</source>
        <translation>  电压 最小值                  V</translation>
    </message>
    <message>
        <source>  current       peak         min            A</source>
        <translation>  电流    峰值 最小值      A</translation>
    </message>
    <message>
        <source>  voltage     peak        min           V</source>
        <translation>  电压    峰值 最小值      V</translation>
    </message>
    <message>
        <source>    power        max                           kW</source>
        <translation>  有功    功率 最大值    kW</translation>
    </message>
    <message>
        <source>apparent    power       max        kVA</source>
        <translation>   视在    功率 最大值   kVA</translation>
    </message>
    <message>
        <source>   current      max                           A</source>
        <translation>  电流 最大值                  A</translation>
    </message>
    <message>
        <source>voltage    max                      V</source>
        <translation>  电压 最大值                 V</translation>
    </message>
    <message>
        <source>current  peak    max           A</source>
        <translation>  电流    峰值 最大值     A</translation>
    </message>
    <message>
        <source>voltage  peak    max         V</source>
        <translation>  电压    峰值 最大值      V</translation>
    </message>
</context>
<context>
    <name>Tqpowerysmemoprf</name>
    <message>
        <source>Test report of harmonic power clamp meter</source>
        <translation>谐波功率测试报告</translation>
    </message>
    <message>
        <source>MODE： </source>
        <translation>测试模式： </translation>
    </message>
    <message>
        <source>Ф/1phase</source>
        <translation>单相功率因数</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Censor：</source>
        <translation>审核：</translation>
    </message>
    <message>
        <source>Approval by：</source>
        <translation>批准：</translation>
    </message>
    <message>
        <source>        Id</source>
        <translation>编           号</translation>
    </message>
    <message>
        <source>voltage                           V</source>
        <translation>电压                      V</translation>
    </message>
    <message>
        <source>current                           A</source>
        <translation>电流                    A</translation>
    </message>
    <message>
        <source>voltage peak                 V</source>
        <translation>电压 峰值            V</translation>
    </message>
    <message>
        <source>current   peak                 A</source>
        <translation>电流 峰值             A</translation>
    </message>
    <message>
        <source>      cosФ</source>
        <translation>功率 因数      cosФ</translation>
    </message>
    <message>
        <source>              sinФ</source>
        <translation>反功率   因数               sinФ</translation>
    </message>
    <message>
        <source>phase angle      Ф        。</source>
        <translation>相角            Ф      。</translation>
    </message>
    <message>
        <source>frequency                                 Hz</source>
        <translation>频率                   Hz</translation>
    </message>
    <message>
        <source>current    min                  A</source>
        <translation>  电流 最小值                 A</translation>
    </message>
    <message>
        <source>voltage   min                    V</source>
        <translation>  电压 最小值                  V</translation>
    </message>
    <message>
        <source>current  peak      min          A</source>
        <translation>  电流     峰值 最小值      A</translation>
    </message>
    <message>
        <source>voltage  peak       min          V</source>
        <translation>  电压     峰值 最小值      V</translation>
    </message>
    <message>
        <source>current   max                    A</source>
        <translation>  电流 最大值                  A</translation>
    </message>
    <message>
        <source>voltage     max                   V</source>
        <translation>  电压 最大值                  V</translation>
    </message>
    <message>
        <source>current  peak     max        A</source>
        <translation>  电流     峰值 最大值      A</translation>
    </message>
    <message>
        <source>voltage  peak     max         V</source>
        <translation>  电压     峰值 最大值      V</translation>
    </message>
</context>
<context>
    <name>Tqthreememo</name>
    <message>
        <source>Test report of harmonic power clamp meter</source>
        <translation>谐波功率测试报告</translation>
    </message>
    <message>
        <source>Mode：</source>
        <translation>测试模式：</translation>
    </message>
    <message>
        <source>kW/Ф /3phase</source>
        <translation>三相功率</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Cerson：</source>
        <translation>审核：</translation>
    </message>
    <message>
        <source>Approval by：</source>
        <translation>批准：</translation>
    </message>
    <message>
        <source>  　Id</source>
        <translation>编         号</translation>
    </message>
    <message>
        <source>voltage                           V</source>
        <translation>电压                      V</translation>
    </message>
    <message>
        <source>current                           A</source>
        <translation>电流                      A</translation>
    </message>
    <message>
        <source>voltage peak                 V</source>
        <translation>电压 峰值             V</translation>
    </message>
    <message>
        <source>current peak                A</source>
        <translation>电流 峰值             A</translation>
    </message>
    <message>
        <source>         cosФ</source>
        <translation>功率 因数         CosФ</translation>
    </message>
    <message>
        <source>          sinФ</source>
        <translation>反功率 因数           SinФ</translation>
    </message>
    <message>
        <source>phase angle      Ф       o</source>
        <translation>相角             Ф       o</translation>
    </message>
    <message>
        <source>power                     kW</source>
        <translation>有功 功率            kW</translation>
    </message>
    <message>
        <source>apparent power               kVA</source>
        <translation>视在 功率           kVA</translation>
    </message>
    <message>
        <source>reactive  power                    kar</source>
        <translation>无功 功率           kVA</translation>
    </message>
    <message>
        <source>frequency                                 Hz</source>
        <translation>频率                      Hz</translation>
    </message>
    <message>
        <source> power    min                  kW</source>
        <translation> 有功    功率 最小值    kW</translation>
    </message>
    <message>
        <source>apparent power     min       kVA</source>
        <translation>  视在    功率 最小值    kVA</translation>
    </message>
    <message>
        <source>current     min                     A</source>
        <translation>  电流 最小值                  A</translation>
    </message>
    <message>
        <source>voltage      min                      V</source>
        <translation>  电压 最小值                   V</translation>
    </message>
    <message>
        <source>current   peak       min         A</source>
        <translation>  电流     峰值 最小值      A</translation>
    </message>
    <message>
        <source>voltage  peak      min         V</source>
        <translation>  电压     峰值 最小值      V</translation>
    </message>
    <message>
        <source>  power      max                    kW</source>
        <translation>  有功     功率 最大值    kW</translation>
    </message>
    <message>
        <source>apparent power      max      kVA</source>
        <translation>  视在     功率 最大值    kVA</translation>
    </message>
    <message>
        <source>current     max                      A</source>
        <translation>  电流  最大值                   A</translation>
    </message>
    <message>
        <source>voltage     max                      V</source>
        <translation>  电压 最大值                   V</translation>
    </message>
    <message>
        <source>current   peak      max         A</source>
        <translation>  电流     峰值 最大值      A</translation>
    </message>
    <message>
        <source>voltage  peak      max        V</source>
        <translation>  电压     峰值 最大值      V</translation>
    </message>
</context>
<context>
    <name>Tqdlxbmemoprt</name>
    <message>
        <source>Test report of harmonic power clamp meter</source>
        <translation>谐波功率测试报告    </translation>
    </message>
    <message>
        <source>Mode：</source>
        <translation>测试模式：</translation>
    </message>
    <message>
        <source>current harmonic</source>
        <translation>电流谐波</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Censor：</source>
        <translation>审核：</translation>
    </message>
    <message>
        <source>Approval by：</source>
        <translation>批准：</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>numer of harmonic</source>
        <translation>谐波次数</translation>
    </message>
    <message>
        <source>current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>harmonic　％</source>
        <translation>谐波　％</translation>
    </message>
    <message>
        <source>F THD　％</source>
        <translation>F THD　％</translation>
    </message>
    <message>
        <source>R THD　％</source>
        <translation>R THD　％</translation>
    </message>
</context>
<context>
    <name>Tqdyxbmemo</name>
    <message>
        <source>Test report of harmonic power clamp meter</source>
        <translation>谐波功率测试报告</translation>
    </message>
    <message>
        <source>Mode：</source>
        <translation>测试模式：</translation>
    </message>
    <message>
        <source>voltage harmonic</source>
        <translation>电压谐波</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Censor：</source>
        <translation>审核：</translation>
    </message>
    <message>
        <source>Approval by：</source>
        <translation>批准：</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>numer of harmonic</source>
        <translation>谐波次数</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>harmonic　％</source>
        <translation>谐波　％</translation>
    </message>
    <message>
        <source>F THD　％</source>
        <translation>F THD　％</translation>
    </message>
    <message>
        <source>R THD　％</source>
        <translation>R THD　％</translation>
    </message>
</context>
</TS>
