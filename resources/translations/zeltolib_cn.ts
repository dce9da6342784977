<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>穿透</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>溶解</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>变暗</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>正片叠底</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>颜色加深</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>线性加深</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>变亮</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>滤色</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>颜色减淡</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>线性减淡</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>柔光</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>强光</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>线性光</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>亮光</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>点光</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>实色混合</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>减去</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>划分</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>明度</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;穿透&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;仅用于图层组：组内图层彼此之间以及与下方图层混合，就像未编组一样。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;正常&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;无相互作用：图层仅通过不透明度混合。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;溶解&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;在不透明度低于 100 % 时起作用：降低不透明度会随机隐藏上层像素并显示下层。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;变暗&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;显示两个图层中较暗的一个；上层的白色无效果。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;正片叠底&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;变暗：白色变为透明。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;颜色加深&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;通过增加对比度使下层变暗；白色无效果。比正片叠底更强。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;线性加深&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;类似颜色加深，但更柔和。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;深色&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;比较两个图层的像素并显示较暗的那个。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;变亮&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;显示两个图层中较亮的一个；上层的黑色无效果。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;滤色&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;变亮：黑色变为透明。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;颜色减淡&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;通过降低对比度使下层变亮；黑色无效果。比滤色更强。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;线性减淡&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;类似颜色减淡，但更弱。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;浅色&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;比较两个图层的像素并显示较亮的那个。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;叠加&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;根据亮度进行正片叠底或滤色。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;柔光&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;上层比 50 % 灰色亮的地方变亮，暗的地方变暗；50 % 灰色无效果。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;强光&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;同上，但使用正片叠底和滤色，对比度更强。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;线性光&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;根据上层像素比 50 % 灰色亮或暗来提高或降低亮度。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;亮光&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;根据上层像素比 50 % 灰色亮或暗来提高或降低对比度。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;点光&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;根据上层像素比 50 % 灰色亮或暗，替换下层较暗或较亮的像素。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;实色混合&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;总和达到 255 或以上的通道变为 255，其余变为 0：图像被色调分离为八种颜色。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;差值&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;显示色调差异：白色反相，黑色不改变任何内容。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;排除&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;类似差值，但对比度较低。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;减去&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;相减数值；负值结果变为黑色。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;划分&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;用上层划分下层；图像除以自身会变为白色。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;色相&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;保留下层的亮度和饱和度，采用上层的色相。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;饱和度&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;保留下层的亮度和色相，采用上层的饱和度。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;颜色&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;保留下层的亮度，采用上层的色相和饱和度。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;明度&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;保留下层的色相和饱和度，采用上层的亮度。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>相加</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>运行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;help...</source>
        <translation>帮助(&amp;H)...</translation>
    </message>
    <message>
        <source>About ZELTO</source>
        <translation>关于 ZELTO</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>首选项...</translation>
    </message>
    <message>
        <source>ZELTO web-site</source>
        <translation>ZELTO 网站</translation>
    </message>
    <message>
        <source>%1 home page...</source>
        <translation>%1 主页...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新建(&amp;N)...</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>派卡</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>px</source>
        <comment>Short</comment>
        <translation>像素</translation>
    </message>
    <message>
        <source>in</source>
        <comment>Short</comment>
        <translation>英寸</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>Short</comment>
        <translation>毫米</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>Short</comment>
        <translation>厘米</translation>
    </message>
    <message>
        <source>pt</source>
        <comment>Short</comment>
        <translation>点</translation>
    </message>
    <message>
        <source>pc</source>
        <comment>Short</comment>
        <translation>派卡</translation>
    </message>
</context>
<context>
    <name>PluginErrorMessage</name>
    <message>
        <source>Installation</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translation>请将此文件拖到 Photoshop 或 Photoshop Elements 的 Plugins 文件夹中。</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>&amp;Don't apply</source>
        <translation>不应用(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translation>是否应用更改？</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translation>是否将更改应用到 %1？</translation>
    </message>
</context>
<context>
    <name>WarningDlgClass</name>
    <message>
        <source>WarningDlg</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Question, Warning or Message</source>
        <translation>问题、警告或消息</translation>
    </message>
</context>
<context>
    <name>Zelto::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>导航器</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translation>适合图像</translation>
    </message>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;导航器&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;显示整幅图像；方框标出窗口中显示的部分。拖动方框可在图像中移动，使用滑块、按钮或缩放框可更改缩放比例。</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>History Brush</source>
        <translation>历史记录画笔</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>抓手工具</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>缩放工具</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>载入选区</translation>
    </message>
    <message>
        <source>Load strokes</source>
        <translation>载入笔画</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HistoryBrush_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;历史记录画笔&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;用此工具在图像上涂抹，可在不需要效果的地方恢复原始图像。在图像上点击右键可更改画笔的大小和硬度。</translation>
    </message>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;抓手工具&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;当图像无法完整显示时，用此工具拖动图像以在窗口中移动。选中其他工具时，按住空格键即可临时使用。</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;缩放工具&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;点击图像可放大；按住&lt;b&gt;Alt&lt;/b&gt;（Mac 上为&lt;b&gt;Option&lt;/b&gt;）并点击可缩小。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::ToolFilter</name>
    <message>
        <source>Pen size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>硬度</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Scatter Density</source>
        <translation>散布密度</translation>
    </message>
    <message>
        <source>Scatter Opacity</source>
        <translation>散布不透明度</translation>
    </message>
    <message>
        <source>PEN_SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;大小&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画笔的直径（像素）。</translation>
    </message>
    <message>
        <source>PEN_HARDNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;硬度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画笔边缘的清晰程度。数值低时边缘柔和，为 100 时边缘清晰。</translation>
    </message>
    <message>
        <source>PEN_OPACITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;强度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画笔一笔的作用强度。为 100 时完全作用。</translation>
    </message>
    <message>
        <source>PEN_ScatterDensity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;散布密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画笔散布斑点的密集程度。</translation>
    </message>
    <message>
        <source>PEN_ScatterOpacity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;散布不透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;散布斑点的不透明度。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Preset name cannot contain slashes ('/' and '\').</source>
        <translation>预设名称不能包含斜杠（'/' 和 '\'）。</translation>
    </message>
    <message>
        <source>Overwrite this preset?</source>
        <translation>要覆盖此预设吗？</translation>
    </message>
    <message>
        <source>Delete this preset?</source>
        <translation>要删除此预设吗？</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>History Brush</comment>
        <translation>还没有结果。请先点击“运行”。</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>Snow Brush</comment>
        <translation>还没有结果。请先点击“运行”。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::TrunkToolFilter</name>
    <message>
        <source>Transform tool</source>
        <translation>变换</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;变换&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; 使用此工具可以更改选区的大小和位置。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::MaskToolFilter</name>
    <message>
        <source>Selection tool</source>
        <translation>选区画笔</translation>
    </message>
    <message>
        <source>Eraser tool</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Bucket tool</source>
        <translation>选区填充</translation>
    </message>
    <message>
        <source>Transform tool</source>
        <translation>变换</translation>
    </message>
    <message>
        <source>Blue stroke pen</source>
        <translation>蓝色画笔</translation>
    </message>
    <message>
        <source>Selection tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;选区画笔&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此工具用于标出要应用效果的区域。根据首选项中选择的选区显示方式，工具会画出边缘清晰的红线，或用“流动”的虚线围住所选区域。</translation>
    </message>
    <message>
        <source>Eraser tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;橡皮擦&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;使用此工具擦除选区。</translation>
    </message>
    <message>
        <source>Bucket status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;选区填充&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此工具填充用&lt;b&gt;选区画笔&lt;/b&gt;圈出的区域（便于选择大片区域）。如果区域未被圈出，则选中整幅图像。在“橡皮擦模式”下可擦除图像上的所有选区：在 Windows 上按住 Ctrl、在 Mac 上按住 Cmd 并单击鼠标左键。</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;变换&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; 使用此工具可以更改选区的大小和位置。</translation>
    </message>
    <message>
        <source>Blue stroke status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;蓝色画笔&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;用蓝线标出效果以不同方式处理的第二类区域。</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>没有打开的图像。</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>图像正在更改，请稍后再试。</translation>
    </message>
    <message>
        <source>Nothing selected! Select working areas with Selection brush first</source>
        <translation>效果只应用于选中的区域！请使用选区工具标出效果区域。</translation>
    </message>
    <message>
        <source>Nothing to do! Draw line(s) with Direction tool first</source>
        <translation>请使用方向工具画线。</translation>
    </message>
    <message>
        <source>Write error of file:
 %1</source>
        <translation>将数据保存到 %1 时出错</translation>
    </message>
    <message>
        <source>Error loading from %1</source>
        <translation>从 %1 加载时出错</translation>
    </message>
    <message>
        <source>File %1 is for %2 effect</source>
        <translation>“%1”不能用于此效果。
请选择“%2”效果来载入此文件。</translation>
    </message>
    <message>
        <source>File %1 is too large to be a selection.</source>
        <translation>文件 %1 太大，无法作为选区。</translation>
    </message>
    <message>
        <source>The selection in %1 measures %2 x %3 pixels, too large for this image.</source>
        <translation>%1 中的选区为 %2 x %3 像素，对此图像来说太大。</translation>
    </message>
    <message>
        <source>No layer selected</source>
        <translation>未选择图层</translation>
    </message>
    <message>
        <source>More than one layer selected</source>
        <translation>选择了多个图层</translation>
    </message>
    <message>
        <source>Layer inaccessible</source>
        <translation>无法访问图层</translation>
    </message>
    <message>
        <source>Layer data has non-raster type</source>
        <translation>该图层不是像素图层</translation>
    </message>
    <message>
        <source>All layer data locked</source>
        <translation>图层已锁定</translation>
    </message>
    <message>
        <source>Layer color data locked</source>
        <translation>图层像素已锁定</translation>
    </message>
    <message>
        <source>Not applicable to current channel set</source>
        <translation>不适用于当前通道</translation>
    </message>
    <message>
        <source>Not applicable to the mask</source>
        <translation>不适用于蒙版</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>从所画线条升起的极光帷幕。</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>沿着所画的线条或从示例中选取的线条绘制发光的闪电。</translation>
    </message>
    <message>
        <source>Ice_HINT</source>
        <translation>用一层受光的冰覆盖所画的区域，冰中穿插着针状和羽状晶体。</translation>
    </message>
    <message>
        <source>No shield strokes for saving</source>
        <translation>没有可保存的排除笔触</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色滑块&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;移动滑块或输入数值，按分量设置颜色。</translation>
    </message>
</context>
<context>
    <name>GradientEditor</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>副本</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>图层 %1</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A</source>
        <comment>angle</comment>
        <translation>角</translation>
    </message>
</context>
<context>
    <name>Zelto::GPU::GPUWidget</name>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translation>未找到 3D 图形加速器。
</translation>
    </message>
    <message>
        <source>Can't initialize hardware accelerator:
</source>
        <translation>无法初始化硬件加速器：
</translation>
    </message>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translation>显卡 &lt;%1&gt; 不支持所需的功能：
</translation>
    </message>
    <message>
        <source>
Please send the log file "ZELTO.log" to our support team.</source>
        <translation>
请将日志文件“ZELTO.log”发送给我们的支持团队。</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>混合模式</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translation>混合颜色带</translation>
    </message>
</context>
<context>
    <name>Aurora</name>
    <message>
        <source>Color Fractions</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>反转颜色</translation>
    </message>
    <message>
        <source>Color Mix Level</source>
        <translation>颜色混合</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Glow Level</source>
        <translation>光斑</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>光斑大小</translation>
    </message>
    <message>
        <source>Sigma X Glow</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Sigma Y Glow</source>
        <translation>垂直模糊</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Sigma X</source>
        <translation>均匀度</translation>
    </message>
    <message>
        <source>Sigma Y</source>
        <translation>平滑过渡</translation>
    </message>
    <message>
        <source>Geom</source>
        <translation>变形</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>混合模式</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>光晕</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>AURORA_COLOR_TONE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;选择极光的颜色。左端决定光晕底部的颜色，右端决定顶部的颜色。</translation>
    </message>
    <message>
        <source>AURORA_COLOR_INV_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;反转颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; 勾选此项可反转颜色的顺序。</translation>
    </message>
    <message>
        <source>AURORA_BLEND_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;混合模式&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;选择图像与效果的混合方式。</translation>
    </message>
    <message>
        <source>AURORA_COLOR_MIX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色混合&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数调整颜色的混合程度。数值低时颜色之间界限分明。增大数值可使过渡更平滑、颜色相互交融。</translation>
    </message>
    <message>
        <source>AURORA_BRIGHT_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;亮度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数决定亮色调的多少。</translation>
    </message>
    <message>
        <source>AURORA_DEG_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;不透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数调整极光的透明度和背景的可见度。为 100 时光晕不透明，数值越低光晕越淡越弱。</translation>
    </message>
    <message>
        <source>AURORA_GLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;光斑&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数调整光带各部分亮度的不均匀程度，并添加明暗斑点。数值低时光晕看起来更均匀。</translation>
    </message>
    <message>
        <source>AURORA_RATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;光斑大小&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数改变光晕中明亮区域的大小。</translation>
    </message>
    <message>
        <source>AURORA_SIGMAXGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;模糊&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数沿水平方向拉伸光斑，形成均匀发光的光带。</translation>
    </message>
    <message>
        <source>AURORA_SIGMAYGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;垂直模糊&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数沿垂直方向拉伸光斑。</translation>
    </message>
    <message>
        <source>AURORA_LEN_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;高度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数设置光晕的垂直大小（占图像高度的百分比）。</translation>
    </message>
    <message>
        <source>AURORA_SIGMAX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;均匀度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数改变极光结构的均匀程度。数值低时表面不平整，数值高时光晕看起来更平滑。</translation>
    </message>
    <message>
        <source>AURORA_SIGMAY_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;平滑过渡&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数调整效果区域边缘过渡带的宽度。数值越低，边缘越清晰。</translation>
    </message>
    <message>
        <source>AURORA_GEOM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;变形&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数为极光添加随机的位移和扭曲。增大数值可能会减弱光晕或使其移出图像边界。</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>从所画线条升起的极光帷幕。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Aurora</name>
    <message>
        <source>Aurora direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Aurora direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;方向&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;使用此工具绘制一条或多条基线，确定极光的下边缘。</translation>
    </message>
    <message>
        <source>Aurora eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Aurora eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;橡皮擦&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;使用此工具点击线条的任意部分即可删除该线条。</translation>
    </message>
</context>
<context>
    <name>Lighting</name>
    <message>
        <source>Strike option</source>
        <translation>主闪电</translation>
    </message>
    <message>
        <source>Branch option</source>
        <translation>分支</translation>
    </message>
    <message>
        <source>Glow option</source>
        <translation>光晕</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Blending</source>
        <translation>增亮</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>弯曲度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>分支数量</translation>
    </message>
    <message>
        <source>Branch Curvature</source>
        <translation>分支弯曲度</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>分布</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>扩散</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>随机种子</translation>
    </message>
    <message>
        <source>Line Set</source>
        <translation>线条组</translation>
    </message>
    <message>
        <source>THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;粗细&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数控制构成闪电的所有线条的粗细。数值越大，线条越粗越亮。</translation>
    </message>
    <message>
        <source>CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;弯曲度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;闪电以曲线绘制。此参数调节闪电主线的弯曲程度。数值越大，闪电越弯曲。</translation>
    </message>
    <message>
        <source>LIGHTNING_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;要更改闪电的颜色，请点击色块，然后在&lt;b&gt;选择颜色&lt;/b&gt;对话框中选择其他颜色。</translation>
    </message>
    <message>
        <source>LIGHTNING_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;增亮&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;未勾选时，程序只用所选颜色绘制闪电。勾选后，闪电与背景颜色混合并变得更亮，呈现出耀眼的发光效果。</translation>
    </message>
    <message>
        <source>BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;分支数量&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数决定闪电的分支。数值越大，从主闪电分出的分支越多。</translation>
    </message>
    <message>
        <source>BRANCH_CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;分支弯曲度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数调节闪电分支的弯曲程度。数值越大，构成分支的折角越弯曲。</translation>
    </message>
    <message>
        <source>DISTRIBUTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;分布&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数控制闪电分支的分布。数值越大，分支分布得越远，占据的区域越大。</translation>
    </message>
    <message>
        <source>GLOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;强度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;此参数控制光晕的强度。数值越大，光晕越强。为 0 时没有光晕。</translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;扩散&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值低时光晕集中在主线附近。数值越大，光晕扩散得越宽。数值高时光晕的对比度较低。</translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;光晕颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;点击色块，然后在&lt;b&gt;选择颜色&lt;/b&gt;对话框中选择颜色。&lt;br&gt; 默认情况下未选择光晕颜色，其颜色与主闪电相同。要重置颜色，请右键点击色块。</translation>
    </message>
    <message>
        <source>GLOW_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;增亮&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;未勾选时，程序只用所选颜色绘制光晕。勾选后，光晕与背景颜色混合并变得更亮，呈现出耀眼的发光效果。</translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;随机种子&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; 这是决定闪电形状的随机数生成器的起始数。</translation>
    </message>
    <message>
        <source>LINESET_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;线条组&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;列表提供现成的闪电线条布局。编辑示例的线条后，该项会更名为&lt;b&gt;自定义&lt;/b&gt;；&lt;b&gt;全部清除&lt;/b&gt;会删除图像上的所有线条。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Lightning</name>
    <message>
        <source>Lightning direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Lightning direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;方向&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;使用此工具绘制闪电所沿的线条。在图像上任意位置点击，按住鼠标按钮向任意方向拖出一条线。</translation>
    </message>
    <message>
        <source>Lightning eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Lightning eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;橡皮擦&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;使用此工具删除闪电中不需要的部分。起点位于工具范围内的线条都会被擦除。范围由橡皮擦大小决定，右键点击图像可在弹出窗口中调整大小。</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>ZELTO Example</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>沿着所画的线条或从示例中选取的线条绘制发光的闪电。</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translation>形状填充</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translation>描边颜色</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>仿色</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translation>与图层对齐</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;点击色块，在&lt;b&gt;选择颜色&lt;/b&gt;对话框中选择颜色。</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;渐变的方向（度）。</translation>
    </message>
</context>
<context>
    <name>Cumulus</name>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Cloudiness</source>
        <translation>云量</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>平滑度</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>边界</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;大小&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越大，云的组成部分越大。</translation>
    </message>
    <message>
        <source>CLOUDINESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;云量&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越大，同一区域内堆积的云越多。</translation>
    </message>
    <message>
        <source>CONTRAST_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越大，云越浓密、越明亮。</translation>
    </message>
    <message>
        <source>TRANSPARENCY_WATER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越大，云越淡，透出的图像越多。</translation>
    </message>
    <message>
        <source>SMOOTHNESS_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;平滑度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越大，云的边缘越模糊，直至成雾。</translation>
    </message>
    <message>
        <source>BOUNDARY_HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;边界&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;仅作用于蒙版边界：取最小值时云恰好止于边界；数值越大，云的边缘越向内收。</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;点击色块，在颜色对话框中选择云的颜色。</translation>
    </message>
    <message>
        <source>Cumulus_HINT</source>
        <translation>在所涂抹的区域内生成云、霾或雾。</translation>
    </message>
</context>
<context>
    <name>Fire</name>
    <message>
        <source>Flames</source>
        <translation>火焰数</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>BlurX</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>扭曲</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>FLAMES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;火焰数&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;设置组成火焰的基本元素（火苗）的数量。</translation>
    </message>
    <message>
        <source>WIDE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;宽度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;设置火焰在绘制区域内外蔓延的范围以及单个火舌的宽度。</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;高度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;设置火舌的高度。</translation>
    </message>
    <message>
        <source>BLURX_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;模糊&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;设置火舌轮廓的清晰度：数值越高，边缘越柔和，光晕越强。</translation>
    </message>
    <message>
        <source>DISTORTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;扭曲&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;设置火舌的弯曲程度和变化程度。</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;设置透过火焰能看到多少图像。</translation>
    </message>
    <message>
        <source>Color_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;通过渐变线或输入的数值改变火焰的颜色。</translation>
    </message>
    <message>
        <source>Fire_HINT</source>
        <translation>从您绘制的区域升起的火焰。</translation>
    </message>
</context>
<context>
    <name>Ice</name>
    <message>
        <source>Forming</source>
        <translation>图案</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>分支</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>冰</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>冻结</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>均匀度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>ICE_FORMING_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;图案&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;这些参数决定霜的形成方式。</translation>
    </message>
    <message>
        <source>ICE_THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;扩展&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;效果超出选区的范围。</translation>
    </message>
    <message>
        <source>ICE_FILL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;填充&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;选区内图案的密度：数值越高，晶体越密。</translation>
    </message>
    <message>
        <source>ICE_BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;分支&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越高，沿选区的分支越多、越长、越复杂。</translation>
    </message>
    <message>
        <source>ICE_ATTRIBUTES_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;冰&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;这些参数只改变冰的外观，不改变图案的形状。</translation>
    </message>
    <message>
        <source>FREEZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;冻结&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;低值产生细而柔和的晶体边缘；最大值产生均匀、致密、坚实的冰。</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;最小值使冰不透明，较高的值让背景透出，100% 得到一层透明的冰。</translation>
    </message>
    <message>
        <source>SHADOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;阴影&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;沿图案边缘的阴影，增加深度和清晰度：0 时没有阴影，数值越高轮廓越强。</translation>
    </message>
    <message>
        <source>UNIFORMITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;均匀度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越高，冰的颜色层次越少。</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;单击颜色板以选择其他颜色。</translation>
    </message>
    <message>
        <source>Frost_HINT</source>
        <translation>在您绘制的区域上及其稍外生长的霜晶。</translation>
    </message>
</context>
<context>
    <name>Rainbow</name>
    <message>
        <source>Bow width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Reverse Palette </source>
        <translation>反转颜色</translation>
    </message>
    <message>
        <source>White Rainbow</source>
        <translation>雾虹</translation>
    </message>
    <message>
        <source>Noise Frequency</source>
        <translation>噪点大小</translation>
    </message>
    <message>
        <source>Noise Level</source>
        <translation>噪点强度</translation>
    </message>
    <message>
        <source>Colorizing</source>
        <translation>着色</translation>
    </message>
    <message>
        <source>PARAM_BowWidth_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;宽度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; 此参数影响弧的大小。</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; 影响彩虹相对于背景的不透明度。数值越大，彩虹越淡。</translation>
    </message>
    <message>
        <source>PARAM_ReversePalette_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;反转颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; 勾选后，彩虹颜色的顺序将反转。</translation>
    </message>
    <message>
        <source>PARAM_WhiteRainbow_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;雾虹&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; 勾选后启用一组用于生成白色彩虹的参数。当比雨滴更小的雾滴反射光线时，就会出现白色彩虹。</translation>
    </message>
    <message>
        <source>PARAM_Frequency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;噪点大小&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;雾的纹理通过添加噪点生成。此参数决定噪点斑块的大小。</translation>
    </message>
    <message>
        <source>PARAM_NoiseLevel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;噪点强度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;调整噪点的深度和强度。数值为 0 时不添加噪点。</translation>
    </message>
    <message>
        <source>PARAM_Colorizing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;着色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;为雾虹添加淡淡的颜色。数值为 0 时雾虹完全无色（白色彩虹）。</translation>
    </message>
    <message>
        <source>Rainbow_HINT</source>
        <translation>沿着由三个点放置的弧线绘制彩虹或雾虹。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Rainbow</name>
    <message>
        <source>Placing tool</source>
        <translation>变换</translation>
    </message>
    <message>
        <source>Placing tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;变换&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;使用此工具更改彩虹的形状、大小和位置。</translation>
    </message>
    <message>
        <source>Shield Marker</source>
        <translation>排除工具</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;排除工具&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; 使用此工具选择不受效果影响的区域，这些区域保持原样。可用来隐藏部分彩虹，例如让物体看起来位于彩虹"前面"。</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;橡皮擦&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;使用此工具编辑排除区域。</translation>
    </message>
</context>
<context>
    <name>Sun</name>
    <message>
        <source>Power</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Smooth Color</source>
        <translation>边缘柔化</translation>
    </message>
    <message>
        <source>Sun Color</source>
        <translation>太阳颜色</translation>
    </message>
    <message>
        <source>Glow Color</source>
        <translation>光晕颜色</translation>
    </message>
    <message>
        <source>Additional Glow Color</source>
        <translation>附加光晕颜色</translation>
    </message>
    <message>
        <source>Enable Rays</source>
        <translation>启用光线</translation>
    </message>
    <message>
        <source>Random direction</source>
        <translation>随机方向</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>最大长度</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太阳</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>光线</translation>
    </message>
    <message>
        <source>POWER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;强度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;太阳周围光晕延伸的范围。</translation>
    </message>
    <message>
        <source>SMOOTH_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;边缘柔化&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;柔化太阳圆盘的边缘。</translation>
    </message>
    <message>
        <source>SUN_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;太阳颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;单击色板选择太阳圆盘的颜色。</translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;光晕颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;单击色板选择太阳周围光晕的颜色。</translation>
    </message>
    <message>
        <source>ADDITIONAL_GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;附加光晕颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;在外层光晕中混入第二种颜色；单击色板选择它。</translation>
    </message>
    <message>
        <source>ENABLE_RAYS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;启用光线&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;在太阳周围绘制光线。</translation>
    </message>
    <message>
        <source>RANDOM_DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;随机方向&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;让每条光线略微偏离均匀间隔（三条或以上时）。</translation>
    </message>
    <message>
        <source>NUMBER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;数量&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;太阳的光线数量。</translation>
    </message>
    <message>
        <source>MAX_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;最大长度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光线的长度，从太阳边缘算起。</translation>
    </message>
    <message>
        <source>INTENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;强度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光线的形状：值越大，边缘越清晰。</translation>
    </message>
    <message>
        <source>WIDTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;宽度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光线宽度相对于太阳半径的比例。</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;值越大，光线越淡。</translation>
    </message>
    <message>
        <source>Sun_HINT</source>
        <translation>在您放置的位置绘制带有光晕、日晕和光线的太阳。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Sun</name>
    <message>
        <source>Move tool</source>
        <translation>移动工具</translation>
    </message>
    <message>
        <source>Move tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;移动工具&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;在太阳内部拖动可移动它，在边缘拖动可调整大小，在外部拖动可旋转光线；双击可将太阳放到别处。</translation>
    </message>
</context>
<context>
    <name>Ice7</name>
    <message>
        <source>Relief</source>
        <translation>浮雕</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>眩光</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>最大长度</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>分叉</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>弯曲</translation>
    </message>
    <message>
        <source>Needles</source>
        <translation>冰针</translation>
    </message>
    <message>
        <source>Feathers</source>
        <translation>羽毛</translation>
    </message>
    <message>
        <source>ICE7_IceRelief_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;浮雕&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越高，冰面越不平整，纹理越锐利、越深。</translation>
    </message>
    <message>
        <source>ICE7_IceIlluminance_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;照明&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;冰面反射光的亮度：数值越高，纹理和眩光越亮。</translation>
    </message>
    <message>
        <source>ICE7_IceGlare_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;眩光&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越高，不平整表面上的眩光越亮；眩光的数量和大小取决于照明。</translation>
    </message>
    <message>
        <source>ICE7_IceTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越高，背景显示越多；数值越低，冰越不透明，颜色越明显。</translation>
    </message>
    <message>
        <source>ICE7_IceColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;单击色板，在“选择颜色”对话框中选择冰的颜色。</translation>
    </message>
    <message>
        <source>ICE7_StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越高，所选区域中的冰针越多。</translation>
    </message>
    <message>
        <source>ICE7_StarMaxLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;最大长度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;冰针长短不一，但绝不超过此值。</translation>
    </message>
    <message>
        <source>ICE7_StarBranching_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;分叉&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越高，冰针分出越多的晶体分支。</translation>
    </message>
    <message>
        <source>ICE7_StarTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值低时冰针不透明，数值高时显示更多背景；100% 时冰针不可见。</translation>
    </message>
    <message>
        <source>ICE7_StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;冰针的颜色，在色板中选择。</translation>
    </message>
    <message>
        <source>ICE7_FirDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越高羽毛越多，为 0 时没有羽毛。</translation>
    </message>
    <message>
        <source>ICE7_FirSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;大小&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越高羽毛越大，为 0 时没有羽毛。</translation>
    </message>
    <message>
        <source>ICE7_FirThickness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;粗细&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越高羽毛上的分支越多，为 0 时是细杆。</translation>
    </message>
    <message>
        <source>ICE7_FirCurvature_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;弯曲&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越高弯曲越强，为 0 时羽毛是直的。</translation>
    </message>
    <message>
        <source>ICE7_FirTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越高，透过羽毛看到的背景越多；最大值时羽毛不可见。</translation>
    </message>
    <message>
        <source>ICE7_FirColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;羽毛的颜色，在色板中选择。</translation>
    </message>
</context>
<context>
    <name>NightSky</name>
    <message>
        <source>Stars</source>
        <translation>星星</translation>
    </message>
    <message>
        <source>Nebulas</source>
        <translation>星云</translation>
    </message>
    <message>
        <source>Shoots</source>
        <translation>星轨</translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>流星</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>基本颜色</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>渐隐</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>随机颜色</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>光芒</translation>
    </message>
    <message>
        <source>Star Size Minimum</source>
        <translation>最小星星大小</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>随机种子</translation>
    </message>
    <message>
        <source>Elongation</source>
        <translation>延长</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Deform</source>
        <translation>变形</translation>
    </message>
    <message>
        <source>BaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;基本颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;所有对象的默认颜色。单击色板可选择其他颜色。</translation>
    </message>
    <message>
        <source>BaseDimming_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;渐隐&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越大，星星、流星、星轨和星云向选区底部越暗。</translation>
    </message>
    <message>
        <source>StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星星的颜色。未选颜色时使用基本颜色；右键单击可清除色板。</translation>
    </message>
    <message>
        <source>StarColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;随机颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;为 0 时所有星星为设定颜色；数值越大，随机星星的颜色越多样、越饱和。</translation>
    </message>
    <message>
        <source>StarSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;大小&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星星更大；大小各异但不超过该值。</translation>
    </message>
    <message>
        <source>StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;选区内的星星更多。</translation>
    </message>
    <message>
        <source>StarRays_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;光芒&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;大于最小星星大小的星星带有光芒，其余显示为亮点。</translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;随机种子&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;随机生成器的起始数，决定星星、星云、星轨和流星的分布。</translation>
    </message>
    <message>
        <source>MeteorColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;流星的颜色，设定方式同星星。</translation>
    </message>
    <message>
        <source>MeteorColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;随机颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;同星星：数值越大，流星颜色越多样。</translation>
    </message>
    <message>
        <source>MeteorSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;大小&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;流星的长度和粗细，各异但不超过该值。</translation>
    </message>
    <message>
        <source>MeteorElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;延长&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;流星尾迹更长。</translation>
    </message>
    <message>
        <source>MeteorDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;选区内的流星更多。</translation>
    </message>
    <message>
        <source>MeteorAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;流星的入射角度。</translation>
    </message>
    <message>
        <source>ShootColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星轨的颜色，设定方式同星星。</translation>
    </message>
    <message>
        <source>ShootColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;随机颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;同星星：数值越大，星轨颜色越多样。</translation>
    </message>
    <message>
        <source>ShootSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;大小&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星轨的长度和粗细，各异但不超过该值。</translation>
    </message>
    <message>
        <source>ShootElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;延长&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星轨更长。</translation>
    </message>
    <message>
        <source>ShootDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;选区内的星轨更多。</translation>
    </message>
    <message>
        <source>ShootAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星轨的角度。</translation>
    </message>
    <message>
        <source>NebulaColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星云的颜色，设定方式同星星。</translation>
    </message>
    <message>
        <source>NebulaColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;随机颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;为 0 时星云为设定颜色；数值越大，部分星云区域颜色越多样。</translation>
    </message>
    <message>
        <source>NebulaAmount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;构成星云的区域数量。</translation>
    </message>
    <message>
        <source>NebulaBrightness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;亮度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越小星云越透明，越大越明亮。</translation>
    </message>
    <message>
        <source>NebulaSpread_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;大小&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星云更大、更模糊。</translation>
    </message>
    <message>
        <source>NebulaDeform_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;变形&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星云内部区域的扭曲程度。</translation>
    </message>
    <message>
        <source>NightSky_HINT</source>
        <translation>在您绘制的区域中添加星星、星云、星轨和流星。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::NightSky</name>
    <message>
        <source>Star Zone Tool</source>
        <translation>星星区域</translation>
    </message>
    <message>
        <source>Nebula Zone Tool</source>
        <translation>星云区域</translation>
    </message>
    <message>
        <source>Star Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;星星区域&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;标记出现星星、流星或星轨的区域。在图像窗口中右键单击可打开弹出窗口更改工具大小。</translation>
    </message>
    <message>
        <source>Nebula Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;星云区域&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;选择在其他对象之外添加星云的区域。在图像窗口中右键单击可更改工具大小。</translation>
    </message>
</context>
<context>
    <name>Rain</name>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>离散</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值低时为稀疏的细雨，雨滴相距较远；数值高时为一堵雨墙。</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;长度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;雨滴被拉长的程度。雨滴长短不一，但不会超过此值。</translation>
    </message>
    <message>
        <source>SCALE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;缩放&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;雨滴在各个方向上的大小，而长度只改变其长度。</translation>
    </message>
    <message>
        <source>ANGLE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;雨滴下落的方向，暗示风向：90 时垂直下落，小于 90 时随右侧来风倾斜，大于 90 时随左侧来风倾斜。</translation>
    </message>
    <message>
        <source>DISPERTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;离散&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;单个雨滴偏离角度所设方向的程度。为 0 时所有雨滴以相同角度下落。</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;数值越高，雨滴越淡，透过雨滴可见更多图像。</translation>
    </message>
    <message>
        <source>Rain_HINT</source>
        <translation>在您绘制的区域内添加雨、雪或雨夹雪。</translation>
    </message>
</context>
<context>
    <name>Snow</name>
    <message>
        <source>Effect Turn</source>
        <translation>应用效果</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>附加</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>雪花画笔</translation>
    </message>
    <message>
        <source>Random Wave Length (Size)</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Snowflake Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Small Snowflake Opacity</source>
        <translation>小雪花</translation>
    </message>
    <message>
        <source>Middle Snowflake Opacity</source>
        <translation>中雪花</translation>
    </message>
    <message>
        <source>Large Snowflake Opacity</source>
        <translation>大雪花</translation>
    </message>
    <message>
        <source>Angle Noise</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>随机种子</translation>
    </message>
    <message>
        <source>Foggy &amp;&amp; Fog</source>
        <translation>雾</translation>
    </message>
    <message>
        <source>foggy_background_opacity</source>
        <translation>提亮</translation>
    </message>
    <message>
        <source>fog_foreground_opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>fog_foreground_density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>着色</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>去饱和</translation>
    </message>
    <message>
        <source>cold_color_opacity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>orig_color_opacity</source>
        <translation>显示原始颜色</translation>
    </message>
    <message>
        <source>EffectTurn_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;应用效果&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;打开或关闭雪效果，以便与原始图像进行比较。</translation>
    </message>
    <message>
        <source>SnowWaveLen(Size)_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;大小&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;飘落雪花的大小。</translation>
    </message>
    <message>
        <source>SnowDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;飘落雪花的数量。数值越高，雪下得越密。</translation>
    </message>
    <message>
        <source>SnowSmallOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;小雪花&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;远处小雪花的可见度。为 0 时不绘制。</translation>
    </message>
    <message>
        <source>SnowMiddleOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;中雪花&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;中等雪花的可见度。为 0 时不绘制。</translation>
    </message>
    <message>
        <source>SnowLargeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;大雪花&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;近处大雪花的可见度。为 0 时不绘制。</translation>
    </message>
    <message>
        <source>SnowAngleNoise_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;雪花飘落时所沿的方向。</translation>
    </message>
    <message>
        <source>SnowRandomSeed_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;随机种子&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;更换种子会在相同设置下生成不同的雪花图案。</translation>
    </message>
    <message>
        <source>FoggyAndFogBox_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;雾&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;在图像上方添加薄雾，在前景添加雾气。</translation>
    </message>
    <message>
        <source>FoggyBackOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;提亮&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;薄雾使图像上部变亮的程度。</translation>
    </message>
    <message>
        <source>FogForeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;不透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;前景雾的不透明度。</translation>
    </message>
    <message>
        <source>FogForeDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;前景中雾气的浓厚程度。</translation>
    </message>
    <message>
        <source>ColorizeDesatur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;去饱和&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;去除图像的色彩，如同灰暗的冬日。</translation>
    </message>
    <message>
        <source>ColorizeColdOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;强度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;冷蓝色调的强度。</translation>
    </message>
    <message>
        <source>ColorizeOrigOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;显示原始颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;在图像底部附近恢复原始颜色。</translation>
    </message>
    <message>
        <source>Snow_HINT</source>
        <translation>在整幅图像上添加降雪、薄雾和雾气，并可用画笔撒落雪花。</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>雪花</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>结构</translation>
    </message>
    <message>
        <source>Variations</source>
        <translation>变化</translation>
    </message>
    <message>
        <source>Tool Reset</source>
        <translation>重置工具选项</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>As Ice</source>
        <translation>结冰</translation>
    </message>
    <message>
        <source>Skeleton Icing</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>随机形状</translation>
    </message>
    <message>
        <source>Branch Shift</source>
        <translation>偏离中心</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>边缘</translation>
    </message>
    <message>
        <source>Twig</source>
        <translation>侧枝</translation>
    </message>
    <message>
        <source>Twig Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Branch Count</source>
        <translation>层数</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>颜色变化</translation>
    </message>
    <message>
        <source>Size Deviation</source>
        <translation>大小变化</translation>
    </message>
    <message>
        <source>Rotate Deviation</source>
        <translation>旋转变化</translation>
    </message>
    <message>
        <source>Random Z-Projection</source>
        <translation>倾斜变化</translation>
    </message>
    <message>
        <source>Random Blur</source>
        <translation>模糊变化</translation>
    </message>
    <message>
        <source>Opacity Variation</source>
        <translation>不透明度变化</translation>
    </message>
    <message>
        <source>ToolBaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画笔绘制雪花所用的颜色。</translation>
    </message>
    <message>
        <source>ToolBaseSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;大小&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画笔绘制的雪花的大小。</translation>
    </message>
    <message>
        <source>ToolBaseRotate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;旋转&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;每片雪花旋转的角度。</translation>
    </message>
    <message>
        <source>ToolIceGroup_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;结冰&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;将雪花绘制为冰晶，而不是柔和的雪片。</translation>
    </message>
    <message>
        <source>ToolSkeletonIcing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;强度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;冰覆盖雪花骨架的强度。</translation>
    </message>
    <message>
        <source>Smoothing_ToolIce_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;平滑&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;使冰晶的边缘变得柔和。</translation>
    </message>
    <message>
        <source>ToolStructRandomize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;随机形状&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;让每片雪花具有各自的随机形状，而不使用下面设定的结构。</translation>
    </message>
    <message>
        <source>ToolBranchShift_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;偏离中心&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;侧枝从离中心多远处开始。</translation>
    </message>
    <message>
        <source>ToolEdgeCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;边缘&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;在此层级绘制雪花的边缘。</translation>
    </message>
    <message>
        <source>ToolTwigCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;侧枝&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;在此层级绘制侧枝。</translation>
    </message>
    <message>
        <source>ToolTwigLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;长度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;每个层级侧枝的长度。</translation>
    </message>
    <message>
        <source>ToolBranchCount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;层数&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;雪花的枝层数量。</translation>
    </message>
    <message>
        <source>ToolStructReset_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;重置工具选项&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;将雪花画笔的所有选项恢复为默认值。</translation>
    </message>
    <message>
        <source>ToolColorDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色变化&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;每片雪花颜色的变化程度。</translation>
    </message>
    <message>
        <source>ToolSizeDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;大小变化&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;每片雪花大小的变化程度。</translation>
    </message>
    <message>
        <source>ToolRotateDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;旋转变化&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;每片雪花旋转的变化程度。</translation>
    </message>
    <message>
        <source>Random Z-Projection_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;倾斜变化&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;每片雪花相对观察者倾斜的程度。</translation>
    </message>
    <message>
        <source>Random Blur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;模糊变化&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;每片雪花随机模糊的程度。</translation>
    </message>
    <message>
        <source>Opacity Variation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;不透明度变化&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;每片雪花不透明度的变化程度。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Snow</name>
    <message>
        <source>Shield Marker</source>
        <translation>排除工具</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;排除工具&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;涂抹应保持无雪的区域。</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;橡皮擦&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;使用此工具编辑排除区域。</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>雪花画笔</translation>
    </message>
    <message>
        <source>Scatter Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;雪花画笔&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;沿笔触在结果上绘制雪花。</translation>
    </message>
</context>
<context>
    <name>Water</name>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>分散</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Microwaves</source>
        <translation>涟漪</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Vertical Shift</source>
        <translation>垂直偏移</translation>
    </message>
    <message>
        <source>Horizontal Shift</source>
        <translation>水平偏移</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>耀光</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;构成水面的波浪数量。波浪越多，水面越不规则。</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;高度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;波浪的高度。波浪越高，倒影越破碎。</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;长度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;从一个波峰到下一个波峰的距离。</translation>
    </message>
    <message>
        <source>DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;方向&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;波浪的主要方向（度）。</translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;分散&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;各个波浪的方向可偏离主方向的程度。</translation>
    </message>
    <message>
        <source>DEPTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;深度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;水的深度：越深，水本身的颜色越明显，水底越不可见。</translation>
    </message>
    <message>
        <source>MICROWAVES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;涟漪&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;波浪上细小涟漪的强度。</translation>
    </message>
    <message>
        <source>BRIGHTNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;亮度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;水面上光线耀光的亮度。</translation>
    </message>
    <message>
        <source>VERTICAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;垂直偏移&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;将耀光移向地平线或观察者。</translation>
    </message>
    <message>
        <source>HORIZONTAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;水平偏移&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;将耀光向左或向右移动。</translation>
    </message>
    <message>
        <source>WATER_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;水的颜色。单击色板可选择其他颜色。</translation>
    </message>
    <message>
        <source>GLARE_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;颜色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;耀光的颜色。单击色板可选择其他颜色。</translation>
    </message>
    <message>
        <source>Water_HINT</source>
        <translation>在您放置的地平线下方生成带有波浪和倒影的水面。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Water</name>
    <message>
        <source>Horizon tool</source>
        <translation>地平线工具</translation>
    </message>
    <message>
        <source>Horizon tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;地平线工具&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;在图像中拖动以放置地平线：线下方将变为水面。</translation>
    </message>
</context>
</TS>
