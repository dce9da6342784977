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
        <translation>Перетащите этот файл в папку Plugins программы Photoshop или Photoshop Elements.</translation>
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
    <message>
        <source>Load strokes</source>
        <translation>Загрузка штрихов</translation>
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
    <message>
        <source>Ice_HINT</source>
        <translation>Покрывает нарисованную область освещённым слоем льда с кристаллами-иглами и перьями.</translation>
    </message>
    <message>
        <source>No shield strokes for saving</source>
        <translation>Нет штрихов исключения для сохранения</translation>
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
    <name>Fire</name>
    <message>
        <source>Flames</source>
        <translation>Пламя</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>BlurX</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Искажение</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>FLAMES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Пламя&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Задаёт, из скольких основных элементов (языков пламени) состоит огонь.</translation>
    </message>
    <message>
        <source>WIDE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ширина&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Задаёт, как далеко огонь распространяется внутри закрашенной области и за её пределами и насколько широк один язык пламени.</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Высота&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Задаёт высоту языков пламени.</translation>
    </message>
    <message>
        <source>BLURX_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Размытие&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Задаёт чёткость контуров языков: большие значения смягчают края и усиливают свечение.</translation>
    </message>
    <message>
        <source>DISTORTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Искажение&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Задаёт, насколько изогнуты и изменчивы языки пламени.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Прозрачность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Задаёт, насколько изображение просвечивает сквозь пламя.</translation>
    </message>
    <message>
        <source>Color_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Меняет цвет пламени с помощью линии градиента или введённого значения.</translation>
    </message>
    <message>
        <source>Fire_HINT</source>
        <translation>Пламя, поднимающееся из закрашенной области.</translation>
    </message>
</context>
<context>
    <name>Ice</name>
    <message>
        <source>Forming</source>
        <translation>Узор</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заполнение</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Ветвление</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Лёд</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Замерзание</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Однородность</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>ICE_FORMING_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Узор&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Эти параметры определяют, как образуется иней.</translation>
    </message>
    <message>
        <source>ICE_THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Расширение&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Насколько эффект выходит за пределы выделения.</translation>
    </message>
    <message>
        <source>ICE_FILL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Заполнение&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Плотность узора внутри выделения: чем больше значение, тем гуще кристаллы.</translation>
    </message>
    <message>
        <source>ICE_BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ветвление&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Чем больше значение, тем больше, длиннее и сложнее ветви вдоль выделения.</translation>
    </message>
    <message>
        <source>ICE_ATTRIBUTES_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Лёд&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Эти параметры меняют только вид льда, но не форму узора.</translation>
    </message>
    <message>
        <source>FREEZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Замерзание&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Малые значения дают тонкие мягкие края кристаллов; максимум даёт однородный, плотный, сплошной лёд.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Прозрачность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;При минимуме лёд непрозрачен, бо́льшие значения пропускают фон, 100% даёт прозрачный слой льда.</translation>
    </message>
    <message>
        <source>SHADOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Тень&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Тень вдоль краёв узора для глубины и чёткости: нет тени при 0, более сильные контуры при больших значениях.</translation>
    </message>
    <message>
        <source>UNIFORMITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Однородность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Чем больше значение, тем меньше оттенков цвета льда.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Щёлкните по цветной пластине, чтобы выбрать другой цвет.</translation>
    </message>
    <message>
        <source>Frost_HINT</source>
        <translation>Кристаллы инея, растущие на закрашенной области и немного за её пределами.</translation>
    </message>
</context>
<context>
    <name>Rainbow</name>
    <message>
        <source>Bow width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Reverse Palette </source>
        <translation>Обратный порядок цветов</translation>
    </message>
    <message>
        <source>White Rainbow</source>
        <translation>Туманная радуга</translation>
    </message>
    <message>
        <source>Noise Frequency</source>
        <translation>Размер шума</translation>
    </message>
    <message>
        <source>Noise Level</source>
        <translation>Интенсивность шума</translation>
    </message>
    <message>
        <source>Colorizing</source>
        <translation>Окрашивание</translation>
    </message>
    <message>
        <source>PARAM_BowWidth_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ширина&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Параметр влияет на размер дуги.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Прозрачность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Влияет на непрозрачность радуги относительно фона. Чем больше значение, тем бледнее радуга.</translation>
    </message>
    <message>
        <source>PARAM_ReversePalette_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Обратный порядок цветов&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Если флажок установлен, порядок цветов радуги меняется на обратный.</translation>
    </message>
    <message>
        <source>PARAM_WhiteRainbow_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Туманная радуга&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Флажок включает группу параметров для создания белой радуги. Она появляется, когда капельки тумана, которые меньше дождевых капель, отражают свет.</translation>
    </message>
    <message>
        <source>PARAM_Frequency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Размер шума&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Текстура тумана создаётся добавлением шума. Параметр задаёт размер пятен шума.</translation>
    </message>
    <message>
        <source>PARAM_NoiseLevel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Интенсивность шума&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Регулирует глубину и силу шума. При значении 0 шум не добавляется.</translation>
    </message>
    <message>
        <source>PARAM_Colorizing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Окрашивание&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Параметр слегка окрашивает туманную радугу. При значении 0 она совершенно бесцветна (белая радуга).</translation>
    </message>
    <message>
        <source>Rainbow_HINT</source>
        <translation>Радуга или туманная радуга вдоль дуги, которую вы задаёте тремя точками.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Rainbow</name>
    <message>
        <source>Placing tool</source>
        <translation>Трансформация</translation>
    </message>
    <message>
        <source>Placing tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Трансформация&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Инструмент меняет форму, размер и положение радуги.</translation>
    </message>
    <message>
        <source>Shield Marker</source>
        <translation>Инструмент исключения</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Инструмент исключения&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Инструмент выделяет области, исключаемые из эффекта; они сохраняют исходный вид. Так можно скрыть части радуги, например чтобы предмет оказался "перед" ней.</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ластик&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Инструмент правит исключённую область.</translation>
    </message>
</context>
<context>
    <name>Sun</name>
    <message>
        <source>Power</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Smooth Color</source>
        <translation>Смягчение края</translation>
    </message>
    <message>
        <source>Sun Color</source>
        <translation>Цвет солнца</translation>
    </message>
    <message>
        <source>Glow Color</source>
        <translation>Цвет свечения</translation>
    </message>
    <message>
        <source>Additional Glow Color</source>
        <translation>Дополнительный цвет свечения</translation>
    </message>
    <message>
        <source>Enable Rays</source>
        <translation>Включить лучи</translation>
    </message>
    <message>
        <source>Random direction</source>
        <translation>Случайное направление</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>Макс. длина</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Лучи</translation>
    </message>
    <message>
        <source>POWER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Сила&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Как далеко распространяется свечение вокруг солнца.</translation>
    </message>
    <message>
        <source>SMOOTH_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Смягчение края&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Смягчает край солнечного диска.</translation>
    </message>
    <message>
        <source>SUN_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет солнца&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Щёлкните по образцу цвета, чтобы выбрать цвет солнечного диска.</translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет свечения&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Щёлкните по образцу цвета, чтобы выбрать цвет свечения вокруг солнца.</translation>
    </message>
    <message>
        <source>ADDITIONAL_GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Дополнительный цвет свечения&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Подмешивает второй цвет во внешнее свечение; щёлкните по образцу цвета, чтобы выбрать его.</translation>
    </message>
    <message>
        <source>ENABLE_RAYS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Включить лучи&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Рисует лучи вокруг солнца.</translation>
    </message>
    <message>
        <source>RANDOM_DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Случайное направление&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Немного отклоняет каждый луч от равномерного шага (от трёх лучей).</translation>
    </message>
    <message>
        <source>NUMBER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Количество&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Сколько лучей у солнца.</translation>
    </message>
    <message>
        <source>MAX_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Макс. длина&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Длина лучей, считая от края солнца.</translation>
    </message>
    <message>
        <source>INTENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Интенсивность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Форма лучей: большие значения дают более резкие края.</translation>
    </message>
    <message>
        <source>WIDTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ширина&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ширина лучей по отношению к радиусу солнца.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Прозрачность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Большие значения делают лучи бледнее.</translation>
    </message>
    <message>
        <source>Sun_HINT</source>
        <translation>Солнце со свечением, ореолом и лучами там, где вы его поместите.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Sun</name>
    <message>
        <source>Move tool</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Move tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Перемещение&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Перетащите внутри солнца, чтобы переместить его, за край — чтобы изменить размер, снаружи — чтобы повернуть лучи; двойной щелчок переносит солнце в другое место.</translation>
    </message>
</context>
<context>
    <name>Ice7</name>
    <message>
        <source>Relief</source>
        <translation>Рельеф</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Освещение</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>Блики</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>Макс. длина</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Ветвление</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Изгиб</translation>
    </message>
    <message>
        <source>Needles</source>
        <translation>Иглы</translation>
    </message>
    <message>
        <source>Feathers</source>
        <translation>Перья</translation>
    </message>
    <message>
        <source>ICE7_IceRelief_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Рельеф&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Большие значения делают поверхность льда неровнее, а узор резче и глубже.</translation>
    </message>
    <message>
        <source>ICE7_IceIlluminance_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Освещение&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Яркость света, отражённого льдом: большие значения делают узор и блики ярче.</translation>
    </message>
    <message>
        <source>ICE7_IceGlare_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Блики&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Большие значения дают более яркие блики на неровной поверхности; их число и размер зависят от освещения.</translation>
    </message>
    <message>
        <source>ICE7_IceTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Прозрачность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Большие значения показывают больше фона; меньшие делают лёд непрозрачным, а его цвет заметным.</translation>
    </message>
    <message>
        <source>ICE7_IceColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Щёлкните по цветной плашке, чтобы выбрать цвет льда в окне «Выбор цвета».</translation>
    </message>
    <message>
        <source>ICE7_StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Плотность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Большие значения дают больше игл в выбранной области.</translation>
    </message>
    <message>
        <source>ICE7_StarMaxLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Макс. длина&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Длина игл различна, но никогда не превышает этого значения.</translation>
    </message>
    <message>
        <source>ICE7_StarBranching_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ветвление&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;При больших значениях иглы ветвятся на больше кристаллических ветвей.</translation>
    </message>
    <message>
        <source>ICE7_StarTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Прозрачность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Малые значения дают непрозрачные иглы, большие показывают больше фона; при 100% иглы невидимы.</translation>
    </message>
    <message>
        <source>ICE7_StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Цвет игл, выбираемый на цветной плашке.</translation>
    </message>
    <message>
        <source>ICE7_FirDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Плотность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Больше перьев при больших значениях, ни одного при 0.</translation>
    </message>
    <message>
        <source>ICE7_FirSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Более крупные перья при больших значениях, ни одного при 0.</translation>
    </message>
    <message>
        <source>ICE7_FirThickness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Толщина&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Больше ветвей на перьях при больших значениях, тонкие стержни при 0.</translation>
    </message>
    <message>
        <source>ICE7_FirCurvature_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Изгиб&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Сильнее изгиб при больших значениях, прямые перья при 0.</translation>
    </message>
    <message>
        <source>ICE7_FirTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Прозрачность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;При больших значениях сквозь перья видно больше фона; при максимуме они невидимы.</translation>
    </message>
    <message>
        <source>ICE7_FirColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Цвет перьев, выбираемый на цветной плашке.</translation>
    </message>
</context>
<context>
    <name>NightSky</name>
    <message>
        <source>Stars</source>
        <translation>Звёзды</translation>
    </message>
    <message>
        <source>Nebulas</source>
        <translation>Туманности</translation>
    </message>
    <message>
        <source>Shoots</source>
        <translation>Следы</translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>Метеоры</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Базовый цвет</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Затухание</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>Случайный цвет</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Лучи</translation>
    </message>
    <message>
        <source>Star Size Minimum</source>
        <translation>Мин. размер звезды</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Случайное число</translation>
    </message>
    <message>
        <source>Elongation</source>
        <translation>Удлинение</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Deform</source>
        <translation>Деформация</translation>
    </message>
    <message>
        <source>BaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Базовый цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Цвет всех объектов по умолчанию. Щёлкните по образцу цвета, чтобы выбрать другой.</translation>
    </message>
    <message>
        <source>BaseDimming_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Затухание&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Большие значения постепенно снижают яркость объектов к нижнему краю выделения.</translation>
    </message>
    <message>
        <source>StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Цвет звёзд. Если цвет не выбран, используется базовый; правый щелчок очищает образец.</translation>
    </message>
    <message>
        <source>StarColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Случайный цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;При 0 все звёзды одного цвета; большие значения дают случайным звёздам более разные цвета.</translation>
    </message>
    <message>
        <source>StarSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Более крупные звёзды; размеры меняются, но не превышают значения.</translation>
    </message>
    <message>
        <source>StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Плотность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Больше звёзд в выделенной области.</translation>
    </message>
    <message>
        <source>StarRays_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Лучи&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Звёзды крупнее минимального размера получают лучи, остальные остаются яркими точками.</translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Случайное число&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Начальное число генератора, который расставляет объекты.</translation>
    </message>
    <message>
        <source>MeteorColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Цвет метеоров (падающих звёзд), как у звёзд.</translation>
    </message>
    <message>
        <source>MeteorColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Случайный цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Как у звёзд: более разные цвета метеоров.</translation>
    </message>
    <message>
        <source>MeteorSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Длина и толщина метеоров, не больше значения.</translation>
    </message>
    <message>
        <source>MeteorElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Удлинение&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Более длинные хвосты метеоров.</translation>
    </message>
    <message>
        <source>MeteorDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Плотность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Больше метеоров в выделенной области.</translation>
    </message>
    <message>
        <source>MeteorAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Угол&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Угол падения метеоров.</translation>
    </message>
    <message>
        <source>ShootColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Цвет звёздных следов, как у звёзд.</translation>
    </message>
    <message>
        <source>ShootColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Случайный цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Как у звёзд: более разные цвета следов.</translation>
    </message>
    <message>
        <source>ShootSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Длина и толщина следов, не больше значения.</translation>
    </message>
    <message>
        <source>ShootElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Удлинение&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Более длинные звёздные следы.</translation>
    </message>
    <message>
        <source>ShootDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Плотность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Больше следов в выделенной области.</translation>
    </message>
    <message>
        <source>ShootAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Угол&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Угол следов.</translation>
    </message>
    <message>
        <source>NebulaColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Цвет туманностей, как у звёзд.</translation>
    </message>
    <message>
        <source>NebulaColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Случайный цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;При 0 туманности одного цвета; большие значения меняют цвета некоторых областей.</translation>
    </message>
    <message>
        <source>NebulaAmount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Плотность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Число областей, образующих туманность.</translation>
    </message>
    <message>
        <source>NebulaBrightness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Яркость&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Малые значения делают туманность прозрачнее, большие — ярче.</translation>
    </message>
    <message>
        <source>NebulaSpread_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Более крупная и размытая туманность.</translation>
    </message>
    <message>
        <source>NebulaDeform_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Деформация&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Насколько искажаются области туманности.</translation>
    </message>
    <message>
        <source>NightSky_HINT</source>
        <translation>Звёзды, туманности, следы и метеоры в нарисованных зонах.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::NightSky</name>
    <message>
        <source>Star Zone Tool</source>
        <translation>Зона звёзд</translation>
    </message>
    <message>
        <source>Nebula Zone Tool</source>
        <translation>Зона туманности</translation>
    </message>
    <message>
        <source>Star Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Зона звёзд&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Отмечает области, где появятся звёзды, метеоры или следы. Размер меняется в окне, открываемом правым щелчком по изображению.</translation>
    </message>
    <message>
        <source>Nebula Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Зона туманности&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Выбирает области, где к остальным объектам добавляется туманность. Размер меняется правым щелчком по изображению.</translation>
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
<context>
    <name>Snow</name>
    <message>
        <source>Effect Turn</source>
        <translation>Применить эффект</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Снег</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>Снежная кисть</translation>
    </message>
    <message>
        <source>Random Wave Length (Size)</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Snowflake Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Small Snowflake Opacity</source>
        <translation>Мелкие снежинки</translation>
    </message>
    <message>
        <source>Middle Snowflake Opacity</source>
        <translation>Средние снежинки</translation>
    </message>
    <message>
        <source>Large Snowflake Opacity</source>
        <translation>Крупные снежинки</translation>
    </message>
    <message>
        <source>Angle Noise</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Случайное число</translation>
    </message>
    <message>
        <source>Foggy &amp;&amp; Fog</source>
        <translation>Туман</translation>
    </message>
    <message>
        <source>foggy_background_opacity</source>
        <translation>Осветление</translation>
    </message>
    <message>
        <source>fog_foreground_opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>fog_foreground_density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Тонирование</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>Обесцвечивание</translation>
    </message>
    <message>
        <source>cold_color_opacity</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>orig_color_opacity</source>
        <translation>Вернуть исходные цвета</translation>
    </message>
    <message>
        <source>EffectTurn_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Применить эффект&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Включает или выключает снег, чтобы сравнить результат с исходным изображением.</translation>
    </message>
    <message>
        <source>SnowWaveLen(Size)_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Размер падающих снежинок.</translation>
    </message>
    <message>
        <source>SnowDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Плотность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Количество падающих снежинок. Чем больше значение, тем гуще снегопад.</translation>
    </message>
    <message>
        <source>SnowSmallOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Мелкие снежинки&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Заметность мелких далёких снежинок. При 0 они не рисуются.</translation>
    </message>
    <message>
        <source>SnowMiddleOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Средние снежинки&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Заметность средних снежинок. При 0 они не рисуются.</translation>
    </message>
    <message>
        <source>SnowLargeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Крупные снежинки&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Заметность крупных близких снежинок. При 0 они не рисуются.</translation>
    </message>
    <message>
        <source>SnowAngleNoise_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Угол&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Направление, в котором падает снег.</translation>
    </message>
    <message>
        <source>SnowRandomSeed_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Случайное число&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Другое число даёт другой узор снежинок при тех же настройках.</translation>
    </message>
    <message>
        <source>FoggyAndFogBox_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Туман&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Добавляет дымку в верхней части изображения и туман на переднем плане.</translation>
    </message>
    <message>
        <source>FoggyBackOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Осветление&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Насколько дымка осветляет верхнюю часть изображения.</translation>
    </message>
    <message>
        <source>FogForeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Непрозрачность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Непрозрачность тумана на переднем плане.</translation>
    </message>
    <message>
        <source>FogForeDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Плотность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Густота тумана на переднем плане.</translation>
    </message>
    <message>
        <source>ColorizeDesatur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Обесцвечивание&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Убирает цвета из изображения, как в серый зимний день.</translation>
    </message>
    <message>
        <source>ColorizeColdOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Сила&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Сила холодного синего оттенка.</translation>
    </message>
    <message>
        <source>ColorizeOrigOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Вернуть исходные цвета&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Возвращает исходные цвета изображения в нижней части.</translation>
    </message>
    <message>
        <source>Snow_HINT</source>
        <translation>Снегопад, дымка и туман на всём изображении и кисть, рассыпающая снежинки.</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Снежинки</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Структура</translation>
    </message>
    <message>
        <source>Variations</source>
        <translation>Вариации</translation>
    </message>
    <message>
        <source>Tool Reset</source>
        <translation>Сбросить параметры инструмента</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>As Ice</source>
        <translation>Обледенение</translation>
    </message>
    <message>
        <source>Skeleton Icing</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Случайная форма</translation>
    </message>
    <message>
        <source>Branch Shift</source>
        <translation>Смещение от центра</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Края</translation>
    </message>
    <message>
        <source>Twig</source>
        <translation>Боковые ветви</translation>
    </message>
    <message>
        <source>Twig Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Branch Count</source>
        <translation>Число уровней</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>Вариации цвета</translation>
    </message>
    <message>
        <source>Size Deviation</source>
        <translation>Вариации размера</translation>
    </message>
    <message>
        <source>Rotate Deviation</source>
        <translation>Вариации поворота</translation>
    </message>
    <message>
        <source>Random Z-Projection</source>
        <translation>Вариации наклона</translation>
    </message>
    <message>
        <source>Random Blur</source>
        <translation>Вариации размытия</translation>
    </message>
    <message>
        <source>Opacity Variation</source>
        <translation>Вариации непрозрачности</translation>
    </message>
    <message>
        <source>ToolBaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Цвет, которым кисть рисует снежинки.</translation>
    </message>
    <message>
        <source>ToolBaseSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Размер снежинок, которые рисует кисть.</translation>
    </message>
    <message>
        <source>ToolBaseRotate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Поворот&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Угол поворота каждой снежинки.</translation>
    </message>
    <message>
        <source>ToolIceGroup_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Обледенение&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Рисует снежинки как кристаллы льда вместо мягких хлопьев.</translation>
    </message>
    <message>
        <source>ToolSkeletonIcing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Интенсивность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Насколько сильно лёд покрывает каркас снежинки.</translation>
    </message>
    <message>
        <source>Smoothing_ToolIce_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Сглаживание&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Смягчает края кристаллов льда.</translation>
    </message>
    <message>
        <source>ToolStructRandomize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Случайная форма&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Даёт каждой снежинке свою случайную форму вместо структуры, заданной ниже.</translation>
    </message>
    <message>
        <source>ToolBranchShift_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Смещение от центра&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;На каком расстоянии от центра начинаются боковые ветви.</translation>
    </message>
    <message>
        <source>ToolEdgeCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Края&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Рисует край снежинки на этом уровне.</translation>
    </message>
    <message>
        <source>ToolTwigCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Боковые ветви&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Рисует боковые ветви на этом уровне.</translation>
    </message>
    <message>
        <source>ToolTwigLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Длина&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Длина боковых ветвей на каждом уровне.</translation>
    </message>
    <message>
        <source>ToolBranchCount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Число уровней&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Сколько уровней ветвей у снежинки.</translation>
    </message>
    <message>
        <source>ToolStructReset_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Сбросить параметры инструмента&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Возвращает все параметры снежной кисти к значениям по умолчанию.</translation>
    </message>
    <message>
        <source>ToolColorDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Вариации цвета&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Насколько меняется цвет каждой снежинки.</translation>
    </message>
    <message>
        <source>ToolSizeDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Вариации размера&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Насколько меняется размер каждой снежинки.</translation>
    </message>
    <message>
        <source>ToolRotateDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Вариации поворота&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Насколько меняется поворот каждой снежинки.</translation>
    </message>
    <message>
        <source>Random Z-Projection_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Вариации наклона&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Насколько каждая снежинка наклонена от зрителя.</translation>
    </message>
    <message>
        <source>Random Blur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Вариации размытия&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Насколько каждая снежинка случайно размыта.</translation>
    </message>
    <message>
        <source>Opacity Variation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Вариации непрозрачности&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Насколько меняется непрозрачность каждой снежинки.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Snow</name>
    <message>
        <source>Shield Marker</source>
        <translation>Инструмент исключения</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Инструмент исключения&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Закрасьте области, которые должны остаться без снега.</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ластик&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Инструмент правит исключённую область.</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>Снежная кисть</translation>
    </message>
    <message>
        <source>Scatter Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Снежная кисть&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Рисует снежинки на результате вдоль мазка.</translation>
    </message>
</context>
<context>
    <name>Water</name>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>Разброс</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Microwaves</source>
        <translation>Рябь</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Vertical Shift</source>
        <translation>Вертикальный сдвиг</translation>
    </message>
    <message>
        <source>Horizontal Shift</source>
        <translation>Горизонтальный сдвиг</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>Волны</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>Блики</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Плотность&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Количество волн, из которых складывается поверхность. Чем больше волн, тем неспокойнее вода.</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Высота&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Высота волн: чем выше волны, тем сильнее они дробят отражение.</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Длина&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Расстояние от одного гребня волны до следующего.</translation>
    </message>
    <message>
        <source>DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Направление&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Основное направление движения волн в градусах.</translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Разброс&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Насколько направления отдельных волн могут отличаться от основного.</translation>
    </message>
    <message>
        <source>DEPTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Глубина&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Глубина воды: в глубокой воде больше её собственного цвета и меньше видно дно.</translation>
    </message>
    <message>
        <source>MICROWAVES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Рябь&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Сила мелкой ряби поверх волн.</translation>
    </message>
    <message>
        <source>BRIGHTNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Яркость&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Яркость бликов света на воде.</translation>
    </message>
    <message>
        <source>VERTICAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Вертикальный сдвиг&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Смещает блики к горизонту или к зрителю.</translation>
    </message>
    <message>
        <source>HORIZONTAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Горизонтальный сдвиг&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Смещает блики влево или вправо.</translation>
    </message>
    <message>
        <source>WATER_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Цвет воды. Щёлкните по образцу, чтобы выбрать другой цвет.</translation>
    </message>
    <message>
        <source>GLARE_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Цвет&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Цвет бликов. Щёлкните по образцу, чтобы выбрать другой цвет.</translation>
    </message>
    <message>
        <source>Water_HINT</source>
        <translation>Вода с волнами и отражениями ниже горизонта, который вы задаёте.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Water</name>
    <message>
        <source>Horizon tool</source>
        <translation>Инструмент «Горизонт»</translation>
    </message>
    <message>
        <source>Horizon tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Инструмент «Горизонт»&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Перетащите по изображению, чтобы задать горизонт: ниже линии появится вода.</translation>
    </message>
</context>
</TS>
