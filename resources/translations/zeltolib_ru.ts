<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Растворение</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Замена темным</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Затемнение основы</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>Линейный затемнитель</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>Темнее</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Замена светлым</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Осветление основы</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Линейный осветлитель</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>Светлее</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Перекрытие</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Мягкий свет</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Жесткий свет</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>Линейный свет</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>Яркий свет</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>Точечный свет</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>Жесткое смешение</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Исключение</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Вычитание</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Цветовой тон</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цветность</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Пропустить&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Только для групп слоев: слои группы смешиваются друг с другом и с нижними слоями так, как если бы они не были сгруппированы.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Обычный&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Без взаимодействия: слои смешиваются только за счет непрозрачности.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Растворение&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Действует при непрозрачности ниже 100 %: случайные пиксели верхнего слоя скрываются, и там виден нижний слой.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Замена темным&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Отображается более темный из двух слоев; белый цвет верхнего слоя не действует.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Умножение&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Затемняет: белый становится прозрачным.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Затемнение основы&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Затемняет нижний слой, повышая контраст; белый не действует. Сильнее, чем Умножение.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Линейный затемнитель&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Как Затемнение основы, но мягче.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Темнее&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Сравнивает пиксели обоих слоев и показывает более темный.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Замена светлым&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Отображается более светлый из двух слоев; черный цвет верхнего слоя не действует.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Экран&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Осветляет: черный становится прозрачным.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Осветление основы&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Осветляет нижний слой, снижая контраст; черный не действует. Сильнее, чем Экран.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Линейный осветлитель&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Как Осветление основы, но слабее.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Светлее&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Сравнивает пиксели обоих слоев и показывает более светлый.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Перекрытие&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Умножение или Экран в зависимости от яркости.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Мягкий свет&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Осветляет там, где верхний слой светлее 50 % серого, и затемняет там, где темнее; 50 % серого не действует.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Жесткий свет&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;То же с Умножением и Экраном и с большим контрастом.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Линейный свет&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Повышает или понижает яркость в зависимости от того, светлее или темнее верхний пиксель 50 % серого.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Яркий свет&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Повышает или понижает контраст в зависимости от того, светлее или темнее верхний пиксель 50 % серого.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Точечный свет&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Заменяет более темные или более светлые нижние пиксели в зависимости от того, светлее или темнее верхний пиксель 50 % серого.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Жесткое смешение&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Каждый канал с суммой 255 и более становится 255, остальные 0: изображение сводится к восьми цветам.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Разница&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Показывает тональную разницу: белый инвертирует, черный ничего не меняет.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Исключение&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Как Разница, но с меньшим контрастом.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Вычитание&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Вычитает значения; отрицательные результаты становятся черными.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Разделить&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Делит нижний слой на верхний; изображение, деленное само на себя, становится белым.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Цветовой тон&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Сохраняет яркость и насыщенность нижнего слоя и берет цветовой тон верхнего.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Насыщенность&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Сохраняет яркость и цветовой тон нижнего слоя и берет насыщенность верхнего.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Цветность&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Сохраняет яркость нижнего слоя и берет цветовой тон и насыщенность верхнего.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Яркость&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Сохраняет цветовой тон и насыщенность нижнего слоя и берет яркость верхнего.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Сложение</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Выполнить</translation>
    </message>
    <message>
        <source>&amp;help...</source>
        <translation>&amp;справка...</translation>
    </message>
    <message>
        <source>About ZELTO</source>
        <translation>О программе ZELTO</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>ZELTO web-site</source>
        <translation>Сайт ZELTO</translation>
    </message>
    <message>
        <source>%1 home page...</source>
        <translation>Домашняя страница %1...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Создать...</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translation>пиксели</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>дюймы</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>points</source>
        <translation>пункты</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>пики</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>проценты</translation>
    </message>
    <message>
        <source>px</source>
        <comment>Short</comment>
        <translation>пикс</translation>
    </message>
    <message>
        <source>in</source>
        <comment>Short</comment>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>Short</comment>
        <translation>мм</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>Short</comment>
        <translation>см</translation>
    </message>
    <message>
        <source>pt</source>
        <comment>Short</comment>
        <translation>пт</translation>
    </message>
    <message>
        <source>pc</source>
        <comment>Short</comment>
        <translation>пк</translation>
    </message>
</context>
<context>
    <name>PluginErrorMessage</name>
    <message>
        <source>Installation</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>&amp;Don't apply</source>
        <translation>&amp;Не применять</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translation>Применить изменения?</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translation>Применить изменения к %1?</translation>
    </message>
</context>
<context>
    <name>WarningDlgClass</name>
    <message>
        <source>WarningDlg</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Question, Warning or Message</source>
        <translation>Вопрос, предупреждение или сообщение</translation>
    </message>
</context>
<context>
    <name>Zelto::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>Навигатор</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Навигатор&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Показывает всё изображение; рамка отмечает часть, видимую в окне. Перетаскивайте рамку, чтобы перемещаться по изображению, и меняйте масштаб ползунком, кнопками или полем масштаба.</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>History Brush</source>
        <translation>Архивная кисть</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>Рука</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>Загрузка выделения</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HistoryBrush_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Архивная кисть&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Рисуйте этим инструментом по изображению, чтобы вернуть исходное изображение там, где эффект не нужен. Щёлкните правой кнопкой по изображению, чтобы изменить размер и жёсткость кисти.</translation>
    </message>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Рука&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Перетаскивайте изображение этим инструментом, чтобы сдвигать его в окне, когда оно не помещается целиком. Удерживайте пробел, чтобы воспользоваться им при другом выбранном инструменте.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Масштаб&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Щёлкните по изображению, чтобы увеличить его; удерживая &lt;b&gt;Alt&lt;/b&gt; (&lt;b&gt;Option&lt;/b&gt; на Mac), щёлкните, чтобы уменьшить.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::ToolFilter</name>
    <message>
        <source>Pen size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Жёсткость</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Scatter Density</source>
        <translation>Плотность разброса</translation>
    </message>
    <message>
        <source>Scatter Opacity</source>
        <translation>Непрозрачность разброса</translation>
    </message>
    <message>
        <source>PEN_SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Диаметр кисти в пикселях.</translation>
    </message>
    <message>
        <source>PEN_HARDNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Жёсткость&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Чёткость края кисти. При малых значениях край мягкий, при 100 — резкий.</translation>
    </message>
    <message>
        <source>PEN_OPACITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Сила&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Насколько сильно действует один мазок кисти. При 100 кисть действует полностью.</translation>
    </message>
    <message>
        <source>PEN_ScatterDensity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Плотность разброса&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Насколько плотно кисть разбрасывает пятна.</translation>
    </message>
    <message>
        <source>PEN_ScatterOpacity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Непрозрачность разброса&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Непрозрачность разбросанных пятен.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Preset name cannot contain slashes ('/' and '\').</source>
        <translation>Имя пресета не может содержать косую черту ('/' и '\').</translation>
    </message>
    <message>
        <source>Overwrite this preset?</source>
        <translation>Перезаписать этот пресет?</translation>
    </message>
    <message>
        <source>Delete this preset?</source>
        <translation>Удалить этот пресет?</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>History Brush</comment>
        <translation>Результата пока нет. Сначала нажмите «Запуск».</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>Snow Brush</comment>
        <translation>Результата пока нет. Сначала нажмите «Запуск».</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::TrunkToolFilter</name>
    <message>
        <source>Transform tool</source>
        <translation>Трансформация</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Трансформация&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Этим инструментом можно изменить размер и положение выделения. </translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::MaskToolFilter</name>
    <message>
        <source>Selection tool</source>
        <translation>Кисть выделения</translation>
    </message>
    <message>
        <source>Eraser tool</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Bucket tool</source>
        <translation>Заливка выделения</translation>
    </message>
    <message>
        <source>Transform tool</source>
        <translation>Трансформация</translation>
    </message>
    <message>
        <source>Blue stroke pen</source>
        <translation>Синий карандаш</translation>
    </message>
    <message>
        <source>Selection tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Кисть выделения&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Этот инструмент отмечает области, к которым будет применён эффект. В зависимости от вида выделения, выбранного в настройках, инструмент рисует красную линию с чётким краем или обводит выделенную область «бегущим» пунктиром.</translation>
    </message>
    <message>
        <source>Eraser tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ластик&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Этим инструментом стираются области выделения.</translation>
    </message>
    <message>
        <source>Bucket status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Заливка выделения&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Инструмент заливает область, обведённую &lt;b&gt;Кистью выделения&lt;/b&gt; (удобно для выделения больших областей). Если область не обведена, выделяется всё изображение. В «режиме ластика» заливка стирает все выделения на изображении: щёлкните левой кнопкой, удерживая Ctrl в Windows или Cmd на Mac.</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Трансформация&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Этим инструментом можно изменить размер и положение выделения. </translation>
    </message>
    <message>
        <source>Blue stroke status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Синий карандаш&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Отмечает синей линией второй вид областей, которые эффект обрабатывает иначе.</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>Нет открытого изображения.</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>Изображение изменяется; повторите попытку через мгновение.</translation>
    </message>
    <message>
        <source>Nothing selected! Select working areas with Selection brush first</source>
        <translation>Эффект применяется только к выделенной области! Отметьте области эффекта инструментами выделения.</translation>
    </message>
    <message>
        <source>Nothing to do! Draw line(s) with Direction tool first</source>
        <translation>Нарисуйте линии инструментом «Направление».</translation>
    </message>
    <message>
        <source>Write error of file:
 %1</source>
        <translation>Ошибка сохранения данных в %1</translation>
    </message>
    <message>
        <source>Error loading from %1</source>
        <translation>Ошибка загрузки из %1</translation>
    </message>
    <message>
        <source>File %1 is for %2 effect</source>
        <translation>Файл «%1» нельзя использовать для этого эффекта.  
Выберите эффект «%2», чтобы загрузить этот файл. </translation>
    </message>
    <message>
        <source>File %1 is too large to be a selection.</source>
        <translation>Файл %1 слишком велик для выделения.</translation>
    </message>
    <message>
        <source>The selection in %1 measures %2 x %3 pixels, too large for this image.</source>
        <translation>Выделение в %1 имеет размер %2 x %3 пикселей — слишком большое для этого изображения.</translation>
    </message>
    <message>
        <source>No layer selected</source>
        <translation>Не выбран слой</translation>
    </message>
    <message>
        <source>More than one layer selected</source>
        <translation>Выбрано больше одного слоя</translation>
    </message>
    <message>
        <source>Layer inaccessible</source>
        <translation>Слой недоступен</translation>
    </message>
    <message>
        <source>Layer data has non-raster type</source>
        <translation>Слой не является растровым</translation>
    </message>
    <message>
        <source>All layer data locked</source>
        <translation>Слой заблокирован</translation>
    </message>
    <message>
        <source>Layer color data locked</source>
        <translation>Пиксели слоя заблокированы</translation>
    </message>
    <message>
        <source>Not applicable to current channel set</source>
        <translation>Неприменимо к текущим каналам</translation>
    </message>
    <message>
        <source>Not applicable to the mask</source>
        <translation>Неприменимо к маске</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>Занавесы полярного сияния, поднимающиеся от нарисованных линий.</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>Рисует светящиеся молнии вдоль нарисованных линий или линий из образцов.</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Выбор цвета</translation>
    </message>
</context>
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ползунки цвета&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Двигайте ползунки или вводите значения, чтобы задать цвет по компонентам.</translation>
    </message>
</context>
<context>
    <name>GradientEditor</name>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
</context>
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>копия</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Слой %1</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A</source>
        <comment>angle</comment>
        <translation>У</translation>
    </message>
</context>
<context>
    <name>Zelto::GPU::GPUWidget</name>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translation>3D-ускоритель графики не найден.
</translation>
    </message>
    <message>
        <source>Can't initialize hardware accelerator:
</source>
        <translation>Не удалось запустить аппаратный ускоритель:
</translation>
    </message>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translation>Видеокарта &lt;%1&gt; не поддерживает нужные возможности:
</translation>
    </message>
    <message>
        <source>
Please send the log file "ZELTO.log" to our support team.</source>
        <translation>
Отправьте файл журнала «ZELTO.log» в нашу службу поддержки.</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Режим наложения</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translation>Наложение, если</translation>
    </message>
</context>
<context>
    <name>Aurora</name>
    <message>
        <source>Color Fractions</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Обратить цвета</translation>
    </message>
    <message>
        <source>Color Mix Level</source>
        <translation>Смешивание цветов</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Glow Level</source>
        <translation>Пятна свечения</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Размер пятен</translation>
    </message>
    <message>
        <source>Sigma X Glow</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>Sigma Y Glow</source>
        <translation>Вертикальное размытие</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Sigma X</source>
        <translation>Однородность</translation>
    </message>
    <message>
        <source>Sigma Y</source>
        <translation>Плавный переход</translation>
    </message>
    <message>
        <source>Geom</source>
        <translation>Деформация</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Режим наложения</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Свечение</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>AURORA_COLOR_TONE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвета&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Выберите цвета сияния. Левый край отвечает за цвета внизу свечения, правый — за цвета вверху.</translation>
    </message>
    <message>
        <source>AURORA_COLOR_INV_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Обратить цвета&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Флажок меняет порядок цветов на обратный.</translation>
    </message>
    <message>
        <source>AURORA_BLEND_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Режим наложения&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Выберите способ смешивания изображения с эффектом.</translation>
    </message>
    <message>
        <source>AURORA_COLOR_MIX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Смешивание цветов&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр задаёт степень смешивания цветов. При малых значениях цвета чётко разделены. Увеличьте его, чтобы сгладить переход и смешать цвета.</translation>
    </message>
    <message>
        <source>AURORA_BRIGHT_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Яркость&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр определяет количество светлых тонов.</translation>
    </message>
    <message>
        <source>AURORA_DEG_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Непрозрачность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр регулирует прозрачность сияния и видимость фона. При 100 свечение непрозрачно, при меньших значениях оно становится светлее и слабее.</translation>
    </message>
    <message>
        <source>AURORA_GLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Пятна свечения&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр регулирует неравномерность яркости в разных частях полосы и добавляет светлые и тёмные пятна. При малых значениях свечение выглядит более однородным.</translation>
    </message>
    <message>
        <source>AURORA_RATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Размер пятен&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр меняет размер ярких участков свечения.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAXGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Размытие&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр растягивает пятна свечения по горизонтали, превращая их в ровную светящуюся полосу.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAYGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Вертикальное размытие&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр растягивает пятна свечения по вертикали.</translation>
    </message>
    <message>
        <source>AURORA_LEN_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Высота&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр задаёт высоту свечения (в % от высоты изображения).</translation>
    </message>
    <message>
        <source>AURORA_SIGMAX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Однородность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр меняет однородность структуры сияния. При малых значениях поверхность неровная, при больших свечение выглядит глаже.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAY_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Плавный переход&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр регулирует ширину переходной зоны по краям эффекта. Чем меньше значение, тем чётче края.</translation>
    </message>
    <message>
        <source>AURORA_GEOM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Деформация&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр добавляет сиянию случайные сдвиги и искажения. При увеличении свечение может ослабнуть или уйти за границы изображения.</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>Занавесы полярного сияния, поднимающиеся от нарисованных линий.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Aurora</name>
    <message>
        <source>Aurora direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Aurora direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Направление&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Нарисуйте инструментом одну или несколько базовых линий, задающих нижний край сияния.</translation>
    </message>
    <message>
        <source>Aurora eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Aurora eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ластик&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Щёлкните инструментом по любой части линии, чтобы удалить её.</translation>
    </message>
</context>
<context>
    <name>Lighting</name>
    <message>
        <source>Strike option</source>
        <translation>Основной разряд</translation>
    </message>
    <message>
        <source>Branch option</source>
        <translation>Ответвления</translation>
    </message>
    <message>
        <source>Glow option</source>
        <translation>Свечение</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Blending</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Изогнутость</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Ветвистость</translation>
    </message>
    <message>
        <source>Branch Curvature</source>
        <translation>Изогнутость ветвей</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Распределение</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>Рассеяние</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Случайное число</translation>
    </message>
    <message>
        <source>Line Set</source>
        <translation>Набор линий</translation>
    </message>
    <message>
        <source>THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Толщина&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр задаёт толщину всех линий, из которых состоит молния. Чем больше значение, тем толще и ярче линии. </translation>
    </message>
    <message>
        <source>CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Изогнутость&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Молния рисуется кривой. Параметр задаёт степень изгиба основной линии молнии. Чем больше значение, тем сильнее изогнута молния. </translation>
    </message>
    <message>
        <source>LIGHTNING_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Чтобы изменить цвет молнии, щёлкните по образцу цвета и выберите другой цвет в окне &lt;b&gt;Выбор цвета&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>LIGHTNING_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Яркость&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Если флажок снят, молния рисуется только выбранным цветом. Если он установлен, молния смешивается с цветами фона и становится ярче, давая эффектное свечение. </translation>
    </message>
    <message>
        <source>BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ветвистость&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр определяет ветвистость молнии. Чем больше значение, тем больше ветвей отходит от основного разряда. </translation>
    </message>
    <message>
        <source>BRANCH_CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Изогнутость ветвей&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр регулирует, насколько изгибаются ветви молнии. Чем больше значение, тем сильнее изогнуты изломы ветвей. </translation>
    </message>
    <message>
        <source>DISTRIBUTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Распределение&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр управляет распределением ветвей молнии. Чем больше значение, тем дальше расходятся ветви и тем большую площадь они занимают. </translation>
    </message>
    <message>
        <source>GLOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Сила&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр управляет силой свечения. Чем больше значение, тем сильнее свечение. При 0 свечения нет. </translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Рассеяние&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;При малых значениях свечение сосредоточено вдоль основной линии. Чем больше значение, тем шире оно расходится. При больших значениях свечение менее контрастно. </translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет свечения&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Щёлкните по образцу цвета и выберите цвет в окне &lt;b&gt;Выбор цвета&lt;/b&gt;. &lt;br&gt; По умолчанию цвет свечения не выбран и совпадает с цветом основного разряда. Чтобы сбросить цвет, щёлкните по образцу правой кнопкой.</translation>
    </message>
    <message>
        <source>GLOW_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Яркость&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Если флажок снят, свечение рисуется только выбранным цветом. Если он установлен, свечение смешивается с цветами фона и становится ярче, давая эффектное свечение. </translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Случайное число&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Начальное число генератора случайных чисел, который задаёт форму молнии.</translation>
    </message>
    <message>
        <source>LINESET_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Набор линий&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Список содержит готовые наборы линий молний. При изменении линий образца строка получает название &lt;b&gt;Свой&lt;/b&gt;; &lt;b&gt;Очистить всё&lt;/b&gt; удаляет все линии с изображения.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Lightning</name>
    <message>
        <source>Lightning direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Lightning direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Направление&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Этим инструментом рисуются линии, вдоль которых пройдут молнии. Щёлкните в любом месте изображения и, удерживая кнопку, проведите линию в любом направлении. </translation>
    </message>
    <message>
        <source>Lightning eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Lightning eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ластик&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Этим инструментом удаляются ненужные части молний. Стираются все линии, начальные точки которых попадают в зону инструмента. Зона определяется размером ластика; его можно изменить, щёлкнув правой кнопкой по изображению, во всплывающем окне. </translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>ZELTO Example</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>Рисует светящиеся молнии вдоль нарисованных линий или линий из образцов.</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translation>Заливка фигуры</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translation>Цвет обводки</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Дизеринг</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translation>Выровнять по слою</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Щёлкните по образцу, чтобы выбрать цвет в окне &lt;b&gt;Выбор цвета&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Угол&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Направление градиента в градусах.</translation>
    </message>
</context>
<context>
    <name>Cumulus</name>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Cloudiness</source>
        <translation>Облачность</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Мягкость</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Граница</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Чем больше значение, тем крупнее элементы облаков.</translation>
    </message>
    <message>
        <source>CLOUDINESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Облачность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Чем больше значение, тем больше облаков собирается на той же площади.</translation>
    </message>
    <message>
        <source>CONTRAST_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Плотность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Чем больше значение, тем плотнее и ярче облака.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_WATER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Прозрачность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Чем больше значение, тем бледнее облака и тем сильнее сквозь них видно изображение.</translation>
    </message>
    <message>
        <source>SMOOTHNESS_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Мягкость&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Чем больше значение, тем сильнее размыты края облаков, вплоть до тумана.</translation>
    </message>
    <message>
        <source>BOUNDARY_HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Граница&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Действует только на границе маски: при наименьшем значении облака заканчиваются точно на границе; большие значения сдвигают край облаков внутрь.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Щёлкните по образцу, чтобы выбрать цвет облаков в окне выбора цвета.</translation>
    </message>
    <message>
        <source>Cumulus_HINT</source>
        <translation>Облака, дымка или туман в закрашиваемой области.</translation>
    </message>
</context>
<context>
    <name>Rain</name>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Разброс</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Плотность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Малые значения дают редкую морось с далеко разнесёнными каплями, большие — сплошную стену дождя.</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Длина&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Насколько вытягиваются капли. Длина капель различается, но никогда не превышает это значение.</translation>
    </message>
    <message>
        <source>SCALE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Масштаб&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Размер капель во всех направлениях, тогда как Длина меняет только их длину.</translation>
    </message>
    <message>
        <source>ANGLE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Угол&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Направление падения капель, которое передаёт ветер: при 90 они падают вертикально, ниже 90 наклоняются при ветре справа, выше 90 — при ветре слева.</translation>
    </message>
    <message>
        <source>DISPERTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Разброс&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Насколько отдельные капли отклоняются от направления, заданного параметром Угол. При 0 все падают под одним углом.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Прозрачность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Большие значения делают капли бледнее, и сквозь них видно больше изображения.</translation>
    </message>
    <message>
        <source>Rain_HINT</source>
        <translation>Дождь, снег или мокрый снег в области, которую вы рисуете.</translation>
    </message>
</context>
</TS>
