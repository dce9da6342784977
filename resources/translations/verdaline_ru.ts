<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
</context>
<context>
    <name>Zelto::Window::PluginUI</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нет изображения</translation>
    </message>
    <message>
        <source>No preview for this image mode</source>
        <translation>Нет предпросмотра для этого режима изображения</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Навигатор</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>Прервать обработку изображения?</translation>
    </message>
    <message>
        <source>Error loading image data from host application</source>
        <translation>Ошибка загрузки изображения из основной программы</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>Ошибка записи изображения в основную программу</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>
The image is too large,
Or decrease the value of 'History States'.</source>
        <translation>
Изображение слишком велико. Используйте изображение меньше
или уменьшите значение «Шаги истории».</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Навигатор</translation>
    </message>
    <message>
        <source>startTEXT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Добро пожаловать&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Наведите указатель мыши на кнопку, инструмент или параметр, чтобы прочитать здесь его описание. Если эффект этого требует, отметьте его инструментами на изображении, где он должен действовать, выберите настройки справа и нажмите &lt;b&gt;Запуск&lt;/b&gt;, чтобы увидеть результат. Нажмите &lt;b&gt;Применить&lt;/b&gt;, чтобы передать результат в изображение.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Новое изображение</translation>
    </message>
    <message>
        <source>Import presets</source>
        <comment>TOOLTIP</comment>
        <translation>Импорт пресетов</translation>
    </message>
    <message>
        <source>Export presets</source>
        <comment>TOOLTIP</comment>
        <translation>Экспорт пресетов</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Импорт пресетов</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Экспорт пресетов</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>Загрузить выделение</translation>
    </message>
    <message>
        <source>Save selection</source>
        <translation>Сохранить выделение</translation>
    </message>
    <message>
        <source>Show Stroke</source>
        <translation>Показать штрихи</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <source>Autorun mode</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>Эффект:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>Import Strokes</source>
        <translation>Загрузить выделение</translation>
    </message>
    <message>
        <source>Export Strokes</source>
        <translation>Сохранить выделение</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Verdaline preset</source>
        <translation>Пресет Verdaline</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Дождь</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Молния</translation>
    </message>
    <message>
        <source>Cumulus</source>
        <translation>Облака</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Иней</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Лёд</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Радуга</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Северное сияние</translation>
    </message>
    <message>
        <source>NightSky</source>
        <translation>Ночное небо</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Снег</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Новое изображение&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Создаёт новое изображение, чтобы попробовать эффект.</translation>
    </message>
    <message>
        <source>BTN_LOAD_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Импорт пресетов&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Загружает пресеты из сохранённого ранее файла и добавляет их в список пресетов текущего эффекта.</translation>
    </message>
    <message>
        <source>BTN_SAVE_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Экспорт пресетов&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Сохраняет ваши пресеты текущего эффекта в файл, чтобы сберечь их или использовать на другом компьютере.</translation>
    </message>
    <message>
        <source>BTN_STROKELOAD_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Загрузить выделение&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Загружает из файла сохранённые ранее линии или выделение и помещает их на изображение.</translation>
    </message>
    <message>
        <source>BTN_STROKESAVE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Сохранить выделение&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Сохраняет нарисованные на изображении линии или выделение в файл, чтобы использовать их позже.</translation>
    </message>
    <message>
        <source>BTN_SHOWSTROKES_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Показать штрихи&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Показывает или скрывает нарисованные на изображении линии и выделение. В обоих случаях они сохраняются.</translation>
    </message>
    <message>
        <source>MAINVIEW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Изображение&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Работайте с изображением инструментом, выбранным слева. Вкладка &lt;b&gt;До&lt;/b&gt; показывает исходное изображение, вкладка &lt;b&gt;После&lt;/b&gt; — результат; если инструмент не выбран, удерживайте кнопку мыши на изображении, чтобы сравнить их.</translation>
    </message>
    <message>
        <source>EFFECT_COMBO_BOX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Эффект&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Выберите эффект, который будет применён к изображению. Каждый эффект хранит свои настройки и пресеты.</translation>
    </message>
    <message>
        <source>button preset list TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Пресеты&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Выберите готовый пресет или один из своих. Чтобы сохранить текущие настройки как новый пресет, введите имя в поле и нажмите &lt;b&gt;Сохранить&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>button save preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Сохранить&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Сохраняет текущие настройки как пресет под именем, указанным в поле пресетов.</translation>
    </message>
    <message>
        <source>button delete preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Удалить&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Удаляет выбранный собственный пресет. Пресеты, поставляемые с программой, удалить нельзя.</translation>
    </message>
    <message>
        <source>button reset preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Сбросить&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Возвращает параметрам значения выбранного пресета.</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translation>Загрузить изображение из файла</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translation>Сохранить результат в файл</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translation>Напечатать результат</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translation>Применить результат к изображению</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translation>Отменить результат</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translation>Пакетная обработка</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Загрузить изображение&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Открывает файл изображения для обработки.</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Сохранить изображение&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Сохраняет результат в файл изображения.</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Печать&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Печатает результат.</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Справка&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Открывает руководство пользователя в веб-браузере.</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;О программе&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Показывает версию программы и сведения о ней.</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Применить&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Применяет результат к изображению и закрывает окно.</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Настройки&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Открывает настройки: язык, масштаб и тема интерфейса, начальный масштаб, число шагов истории, вид выделения и место подсказок.</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Запуск&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Обрабатывает изображение с текущими настройками и показывает результат на вкладке &lt;b&gt;После&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Отмена&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Закрывает окно, не изменяя изображение.</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Отменить&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Отменяет последнее действие.</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Повторить&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Повторяет отменённое действие.</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Пакетная обработка&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Обрабатывает несколько файлов с одинаковыми настройками.</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Поделиться&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Позволяет поделиться результатом.</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
</context>
<context>
    <name>Zelto::GUI::NewsWidgetsContainer</name>
    <message>
        <source>There is no news to show.</source>
        <translation>Нет новостей для показа.</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Уведомления&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Показывает последние новости о программе: новые версии, советы и предложения.</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Масштаб интерфейса</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Тема интерфейса</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>Начальный масштаб:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Selection Mode</source>
        <translation>Вид выделения</translation>
    </message>
    <message>
        <source>"Marching ants"</source>
        <translation>«Бегущие муравьи»</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>Заливка цветом</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>Панель подсказок</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>Под панелью настроек</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>Под окном изображения</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>History States</source>
        <translation>Шаги истории</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Закрепить панель управления</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>PresetsUIClass</name>
    <message>
        <source>User presets</source>
        <translation>Пользовательские пресеты</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Delete all before import</source>
        <translation>Удалить все перед импортом</translation>
    </message>
    <message>
        <source>If preset name already used, then</source>
        <translation>Если имя пресета уже занято:</translation>
    </message>
    <message>
        <source>Rename And Add</source>
        <translation>Переименовать и добавить</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
</TS>
