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
    <name>Cumulus</name>
    <message>
        <source>Size</source>
        <translation type="unfinished">Size</translation>
    </message>
    <message>
        <source>Cloudiness</source>
        <translation type="unfinished">Cloudiness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished">Density</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished">Transparency</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation type="unfinished">Smoothness</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation type="unfinished">Boundary</translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished">Color</translation>
    </message>
    <message>
        <source>SIZE_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Larger values make the elements of the clouds larger.</translation>
    </message>
    <message>
        <source>CLOUDINESS_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Cloudiness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values pile more clouds into the same area.</translation>
    </message>
    <message>
        <source>CONTRAST_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Density&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values make the clouds denser and brighter.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_WATER_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Transparency&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values make the clouds paler and let more of the image show through.</translation>
    </message>
    <message>
        <source>SMOOTHNESS_LENGTH_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Smoothness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values blur the edges of the clouds, up to fog.</translation>
    </message>
    <message>
        <source>BOUNDARY_HEIGHT_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Boundary&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Acts only at the border of the mask: at the lowest value the clouds end exactly at the border; higher values pull the edge of the clouds inward.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Click the color plate to choose the color of the clouds in a color dialog.</translation>
    </message>
    <message>
        <source>Cumulus_HINT</source>
        <translation type="unfinished">Clouds, haze or fog inside the area you paint.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Cumulus</source>
        <translation type="unfinished">Clouds</translation>
    </message>
</context>
</TS>
