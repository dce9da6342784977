<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
</context>
<context>
    <name>Zelto::Window::PluginUI</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>无图像</translation>
    </message>
    <message>
        <source>No preview for this image mode</source>
        <translation>此图像模式无法预览</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>导航器</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Warning</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>要中断图像处理吗?</translation>
    </message>
    <message>
        <source>Error loading image data from host application</source>
        <translation>从宿主应用程序加载图像数据时出错</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>将图像数据写回宿主应用程序时出错</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>
The image is too large,
Or decrease the value of 'History States'.</source>
        <translation>
图像太大。请使用较小的图像，
或减小“历史记录状态”的值。</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>导航器</translation>
    </message>
    <message>
        <source>startTEXT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;欢迎&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;将鼠标移到按钮、工具或参数上，即可在此处阅读其说明。如果效果需要，请用它的工具在图像上标出作用的位置，在右侧选择设置，然后点击&lt;b&gt;运行&lt;/b&gt;查看结果。点击&lt;b&gt;应用&lt;/b&gt;将结果应用到图像。</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Load</source>
        <translation>载入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>新建图像</translation>
    </message>
    <message>
        <source>Import presets</source>
        <comment>TOOLTIP</comment>
        <translation>导入预设</translation>
    </message>
    <message>
        <source>Export presets</source>
        <comment>TOOLTIP</comment>
        <translation>导出预设</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>导入预设</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>导出预设</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>载入选区</translation>
    </message>
    <message>
        <source>Save selection</source>
        <translation>保存选区</translation>
    </message>
    <message>
        <source>Show Stroke</source>
        <translation>显示笔画</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>处理前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>处理后</translation>
    </message>
    <message>
        <source>Autorun mode</source>
        <translation>自动运行</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>效果:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Import Strokes</source>
        <translation>载入选区</translation>
    </message>
    <message>
        <source>Export Strokes</source>
        <translation>保存选区</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>选区</translation>
    </message>
    <message>
        <source>Verdaline preset</source>
        <translation>Verdaline 预设</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>雨</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太阳</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>闪电</translation>
    </message>
    <message>
        <source>Cumulus</source>
        <translation>云</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>霜</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火焰</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>冰</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>极光</translation>
    </message>
    <message>
        <source>NightSky</source>
        <translation>夜空</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;新建图像&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;创建一幅新图像来试用效果。</translation>
    </message>
    <message>
        <source>BTN_LOAD_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;导入预设&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;从先前保存的文件载入预设，并将其添加到当前效果的预设列表中。</translation>
    </message>
    <message>
        <source>BTN_SAVE_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;导出预设&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;将当前效果的用户预设保存到文件，以便保留或在另一台计算机上使用。</translation>
    </message>
    <message>
        <source>BTN_STROKELOAD_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;载入选区&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;从文件载入先前保存的线条或选区，并放到图像上。</translation>
    </message>
    <message>
        <source>BTN_STROKESAVE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;保存选区&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;将在图像上绘制的线条或选区保存到文件，以便以后再次使用。</translation>
    </message>
    <message>
        <source>BTN_SHOWSTROKES_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;显示笔画&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;显示或隐藏在图像上绘制的线条和选区。无论显示与否，它们都会保留。</translation>
    </message>
    <message>
        <source>MAINVIEW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;图像&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;使用左侧选择的工具处理图像。&lt;b&gt;处理前&lt;/b&gt;标签显示原始图像，&lt;b&gt;处理后&lt;/b&gt;标签显示结果；未选择工具时，在图像上按住鼠标按钮即可对比两者。</translation>
    </message>
    <message>
        <source>EFFECT_COMBO_BOX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;效果&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;选择要应用到图像的效果。每个效果都保留自己的设置和预设。</translation>
    </message>
    <message>
        <source>button preset list TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;预设&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;选择一个内置预设或您自己的预设。要将当前设置保存为新预设，请在框中输入名称并点击&lt;b&gt;保存&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>button save preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;保存&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;将当前设置以预设框中显示的名称保存为预设。</translation>
    </message>
    <message>
        <source>button delete preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;删除&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;删除所选的用户预设。程序自带的预设无法删除。</translation>
    </message>
    <message>
        <source>button reset preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;重置&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;将参数恢复为所选预设的值。</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translation>从文件载入图像</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translation>将结果图像保存到文件</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translation>打印结果图像</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>关于本程序</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translation>将结果应用到图像</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translation>取消结果</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translation>批处理</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;载入图像&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;打开要处理的图像文件。</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;保存图像&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;将结果保存为图像文件。</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;打印&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;打印结果。</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;帮助&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;在网页浏览器中打开程序的用户指南。</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;关于本程序&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;显示程序的版本及相关信息。</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;应用&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;将结果应用到图像并关闭窗口。</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;首选项&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;打开首选项：语言、界面缩放和主题、初始缩放、历史记录状态数、选区的显示方式以及提示的位置。</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;运行&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;按当前设置处理图像，并在&lt;b&gt;处理后&lt;/b&gt;标签中显示结果。</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;取消&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;关闭窗口，不更改图像。</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;撤销&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;撤销上一步操作。</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;重做&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;重做被撤销的操作。</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;批处理&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;使用相同设置处理多个文件。</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;分享&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;分享结果。</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>Zelto::GUI::NewsWidgetsContainer</name>
    <message>
        <source>There is no news to show.</source>
        <translation>没有可显示的消息。</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;通知&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;显示有关本程序的最新消息：新版本、技巧和优惠。</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>界面缩放</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>界面主题</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>初始缩放:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Selection Mode</source>
        <translation>选区显示方式</translation>
    </message>
    <message>
        <source>"Marching ants"</source>
        <translation>“蚂蚁线”</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>以颜色填充</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>提示面板</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>设置面板下方</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>图像窗口下方</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>History States</source>
        <translation>历史记录状态</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>锁定控制面板</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>PresetsUIClass</name>
    <message>
        <source>User presets</source>
        <translation>用户预设</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Delete all before import</source>
        <translation>导入前全部删除</translation>
    </message>
    <message>
        <source>If preset name already used, then</source>
        <translation>如果预设名称已存在：</translation>
    </message>
    <message>
        <source>Rename And Add</source>
        <translation>重命名并添加</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
</TS>
