<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Scan line index out of range</source>
        <translation>Индекс строки вне диапазона</translation>
    </message>
</context>
<context>
    <name>TColourFinder</name>
    <message>
        <source>%1 is at x %2, y %3 of the Red section at %4</source>
        <extracomment>Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.</extracomment>
        <translation>%1 находится в x %2, y %3 сечения по красному: %4</translation>
    </message>
    <message>
        <source>%1 is at x %2, y %3 of the Green section at %4</source>
        <extracomment>Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.</extracomment>
        <translation>%1 находится в x %2, y %3 сечения по зелёному: %4</translation>
    </message>
    <message>
        <source>%1 is at x %2, y %3 of the Blue section at %4</source>
        <extracomment>Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.</extracomment>
        <translation>%1 находится в x %2, y %3 сечения по синему: %4</translation>
    </message>
    <message>
        <source>Find a colour…</source>
        <extracomment>The command that asks for a colour and shows it.</extracomment>
        <translation>Найти цвет…</translation>
    </message>
    <message>
        <source>Colour to find</source>
        <extracomment>What the field that asks for a colour to find is called by screen readers.</extracomment>
        <translation>Искомый цвет</translation>
    </message>
    <message>
        <source>A colour: #8025C8, darkorchid…</source>
        <extracomment>Shown in the empty field that asks for a colour to find.</extracomment>
        <translation>Цвет: #8025C8, darkorchid…</translation>
    </message>
    <message>
        <source>Show the colour</source>
        <extracomment>What Return does in the field that asks for a colour.</extracomment>
        <translation>Показать цвет</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What Escape does in the field that asks for a colour.</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Not a colour. Type #RRGGBB, #RGB, rgb(R, G, B) with 0 to 255 or percentages, R, G, B, or a CSS name such as darkorchid.</source>
        <extracomment>Said in place when the field to find a colour holds no colour.</extracomment>
        <translation>Это не цвет. Введите #RRGGBB, #RGB, rgb(R, G, B) от 0 до 255 или в процентах, R, G, B или имя CSS, например darkorchid.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>%1. See &apos;%2 --help&apos;.</source>
        <extracomment>After an error on the command line: the error, then where to read how the program is called.</extracomment>
        <translation>%1. См. «%2 --help».</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Показывает эту справку.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Показывает версию.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <source>Cut of RGB Box</source>
        <translation>Сечение RGB-куба</translation>
    </message>
    <message>
        <source>Section of the RGB cube</source>
        <translation>Сечение куба RGB</translation>
    </message>
    <message>
        <source>There is no drawing window to draw on.</source>
        <translation>Нет окна, в котором можно рисовать.</translation>
    </message>
    <message>
        <source>Control panel</source>
        <extracomment>Control_Panel.form: ControlPanel.Caption</extracomment>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Control_Panel.form: Button1.Caption</extracomment>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Control_Panel.form: Button2.Caption</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Cut is perpendicular to </source>
        <extracomment>Control_Panel.form: StaticText1.Caption</extracomment>
        <translatorcomment>Stands before the three axis buttons, on the middle one&apos;s line, and must end 123 pixels from its start (about 22 characters).</translatorcomment>
        <translation>Сечение поперёк оси </translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Control_Panel.form: RedButton.Caption</extracomment>
        <translatorcomment>The button is 40 pixels wide: about 20 pixels of text. Where the colour&apos;s name does not fit, add the axis&apos;s letter as a shorter length variant: the button shows the first variant that fits, and screen readers read the first.</translatorcomment>
        <translation variants="yes">
            <lengthvariant>Красный</lengthvariant>
            <lengthvariant>R</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Green   </source>
        <extracomment>Control_Panel.form: GreenButton.Caption</extracomment>
        <translatorcomment>Beside it, from x = 189, stands the word for axis.</translatorcomment>
        <translation variants="yes">
            <lengthvariant>Зелёный</lengthvariant>
            <lengthvariant>G</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Control_Panel.form: BlueButton.Caption</extracomment>
        <translation variants="yes">
            <lengthvariant>Синий</lengthvariant>
            <lengthvariant>B</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Coordinate of intersect</source>
        <extracomment>Control_Panel.form: StaticText2.Caption</extracomment>
        <translatorcomment>Stands before the coordinate box and must end 123 pixels from its start (about 22 characters).</translatorcomment>
        <translation>Координата сечения</translation>
    </message>
    <message>
        <source>axis</source>
        <extracomment>Control_Panel.form: StaticText3.Caption</extracomment>
        <translatorcomment>Follows the middle axis button. Where the sentence ends with the axis&apos;s letter, a single space leaves it out.</translatorcomment>
        <translation> </translation>
    </message>
    <message>
        <source>rgbcut authors</source>
        <extracomment>Control_Panel.form: StaticText5.Caption</extracomment>
        <translation>авторы rgbcut</translation>
    </message>
    <message>
        <source>Red section at %1</source>
        <extracomment>Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.</extracomment>
        <translation>Сечение по красному: %1</translation>
    </message>
    <message>
        <source>Green section at %1</source>
        <extracomment>Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.</extracomment>
        <translation>Сечение по зелёному: %1</translation>
    </message>
    <message>
        <source>Blue section at %1</source>
        <extracomment>Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.</extracomment>
        <translation>Сечение по синему: %1</translation>
    </message>
    <message>
        <source>Writing sections: %1 of %2</source>
        <extracomment>Progress of writing every section as a file: how many are written, of how many.</extracomment>
        <translation>Запись сечений: %1 из %2</translation>
    </message>
    <message>
        <source>There is no axis named &quot;%1&quot;.</source>
        <translation>Нет оси с именем «%1».</translation>
    </message>
    <message>
        <source>Starts with this axis chosen: red (the default), green or blue.</source>
        <extracomment>The help of --axis: red, green and blue are typed as they are and stay in English.</extracomment>
        <translation>Запускается с выбранной осью: red (по умолчанию), green или blue.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>The help&apos;s name for the value of --coordinate.</extracomment>
        <translation>текст</translation>
    </message>
    <message>
        <source>Starts with this text in the coordinate box (the default 128), read as the box reads it; the section is drawn at once.</source>
        <translation>Запускается с этим текстом в поле координаты (по умолчанию 128), который читается так же, как его читает поле; сечение рисуется сразу.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The help&apos;s name for the value of --cube-output.
----------
The help&apos;s name for the value of --output.</extracomment>
        <translation>файл</translation>
    </message>
    <message>
        <source>Writes that section to the file as a PNG and ends, with no window.</source>
        <translation>Записывает это сечение в файл в формате PNG и завершается, без окна.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The help&apos;s name for the value of --all.</extracomment>
        <translation>папка</translation>
    </message>
    <message>
        <source>Writes all 768 sections into the folder, made if need be, as red-000.png ... blue-255.png, and ends, with no window.</source>
        <extracomment>The help of --all: red-000.png ... blue-255.png are the files&apos; names and stay in English.</extracomment>
        <translation>Записывает все 768 сечений в папку, создавая её при необходимости, под именами red-000.png ... blue-255.png и завершается, без окна.</translation>
    </message>
    <message>
        <source>Shows plane sections of the RGB colour cube, or writes them as PNG files.
Without options, the control panel starts with Red and 128, the picture white.</source>
        <extracomment>The help&apos;s first lines.</extracomment>
        <translation>Показывает плоские сечения цветового куба RGB или записывает их в файлы PNG.
Без параметров панель управления запускается с осью «Красный» и координатой 128, рисунок белый.</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <extracomment>A folder could not be made: its name, then the system&apos;s reason, such as &quot;Not a directory&quot;.</extracomment>
        <translation>Не удаётся создать папку «%1»: %2</translation>
    </message>
    <message>
        <source>Unknown axis &apos;%1&apos;: choose red, green or blue.</source>
        <extracomment>An argument fault: red, green and blue are typed as they are and stay in English.</extracomment>
        <translation>Неизвестная ось «%1»: выберите red, green или blue.</translation>
    </message>
    <message>
        <source>Empty name after &apos;%1&apos;.</source>
        <extracomment>An argument fault: an empty file or folder name after the option, such as &apos;--output&apos;.</extracomment>
        <translation>Пустое имя после «%1».</translation>
    </message>
    <message>
        <source>--output and --all cannot be given together.</source>
        <translation>--output и --all нельзя указывать вместе.</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The help&apos;s name for the value of --colour.</extracomment>
        <translation>цвет</translation>
    </message>
    <message>
        <source>Starts with the section through this colour on the chosen axis, its pixel ringed: #RRGGBB, #RGB, rgb(R, G, B), R, G, B or a CSS name such as darkorchid. With --output, writes that section.</source>
        <extracomment>The help of --colour: the forms a colour is given in, which stay as they are.</extracomment>
        <translation>Начинает с сечения через этот цвет по выбранной оси, его пиксель обведён: #RRGGBB, #RGB, rgb(R, G, B), R, G, B или имя CSS, например darkorchid. С --output записывает это сечение.</translation>
    </message>
    <message>
        <source>Not a colour: &apos;%1&apos;. Give #RRGGBB, #RGB, rgb(R, G, B), R, G, B or a CSS name such as darkorchid.</source>
        <extracomment>An argument fault: the text given as a colour, then the forms a colour may take.</extracomment>
        <translation>Это не цвет: &apos;%1&apos;. Укажите #RRGGBB, #RGB, rgb(R, G, B), R, G, B или имя CSS, например darkorchid.</translation>
    </message>
    <message>
        <source>--colour and --coordinate cannot be given together.</source>
        <extracomment>An argument fault: two options that do not go together, named as they are typed.</extracomment>
        <translation>--colour и --coordinate нельзя указывать вместе.</translation>
    </message>
    <message>
        <source>--all writes every section: --axis, --coordinate and --colour do not apply.</source>
        <translation>--all записывает все сечения: --axis, --coordinate и --colour к нему не относятся.</translation>
    </message>
    <message>
        <source>azimuth,elevation</source>
        <extracomment>The help&apos;s name for the value of --view.</extracomment>
        <translation>азимут,высота</translation>
    </message>
    <message>
        <source>Sees the cube from this side, in degrees (the default 15,60): the azimuth turns about the grey axis, from the Red corner&apos;s side towards Green, and is taken modulo 360; the elevation, from -90 to 90, rises towards White.</source>
        <extracomment>The help of --view.</extracomment>
        <translation>Показывает куб с этой стороны, в градусах (по умолчанию 15,60): азимут поворачивает вокруг серой оси, от стороны красного угла к зелёному, и берётся по модулю 360; высота, от -90 до 90, растёт к белому.</translation>
    </message>
    <message>
        <source>Writes the cube seen from --view, with the section in it, to the file as a PNG of 512 by 512 pixels and ends, with no window.</source>
        <translation>Записывает куб, видимый с --view, с сечением внутри, в файл как PNG 512 на 512 пикселей и завершается, без окна.</translation>
    </message>
    <message>
        <source>Not a view: &apos;%1&apos;. Give AZIMUTH,ELEVATION in degrees, such as 15,60.</source>
        <extracomment>An argument fault: the text given as a view, then the form a view takes.</extracomment>
        <translation>Это не вид: &apos;%1&apos;. Укажите АЗИМУТ,ВЫСОТА в градусах, например 15,60.</translation>
    </message>
    <message>
        <source>--cube-output and --all cannot be given together.</source>
        <extracomment>An argument fault: two options that do not go together, named as they are typed.</extracomment>
        <translation>--cube-output и --all нельзя указывать вместе.</translation>
    </message>
    <message>
        <source>Opens the cube window too, the cube seen from --view with the section in it.</source>
        <translation>Открывает также окно куба: куб, видимый с --view, с сечением внутри.</translation>
    </message>
    <message>
        <source>a,b,c</source>
        <extracomment>The help&apos;s name for the value of --plane: its three numbers a, b and c.</extracomment>
        <translation>a,b,c</translation>
    </message>
    <message>
        <source>The section by the plane a R + b G + c B = k instead of an axis&apos;s, a, b and c whole numbers from -2 to 2 with no common factor, and k given by --offset. --output writes it; --all writes every section of the plane, named after it and numbered from the least k on, such as r+g+b_0000.png, so that the names sort in order of k. Pixels outside the cube are transparent.</source>
        <extracomment>The help of --plane: R, G and B are red, green and blue; r+g+b_0000.png is a file&apos;s name and stays as it is.</extracomment>
        <translation>Сечение плоскостью a R + b G + c B = k вместо сечения по оси; a, b и c — целые числа от -2 до 2 без общего делителя, k задаётся через --offset. --output записывает его; --all записывает все сечения этой плоскостью, названные по ней и пронумерованные от наименьшего k, например r+g+b_0000.png, чтобы имена шли по порядку k. Пиксели вне куба прозрачны.</translation>
    </message>
    <message>
        <source>k</source>
        <extracomment>The help&apos;s name for the value of --offset: the k of the plane&apos;s equation.</extracomment>
        <translation>k</translation>
    </message>
    <message>
        <source>The k of the plane of --plane: a whole number from the least k at which the plane meets the cube to the greatest, such as 0 to 765 for 1,1,1.</source>
        <translation>k плоскости из --plane: целое число от наименьшего k, при котором плоскость пересекает куб, до наибольшего, например от 0 до 765 для 1,1,1.</translation>
    </message>
    <message>
        <source>Not a plane: &apos;%1&apos;. Give a,b,c, three whole numbers from -2 to 2, such as 1,1,1.</source>
        <extracomment>An argument fault: the text given as a plane, then the form a plane takes.</extracomment>
        <translation>Это не плоскость: &apos;%1&apos;. Укажите a,b,c — три целых числа от -2 до 2, например 1,1,1.</translation>
    </message>
    <message>
        <source>Not a plane: &apos;%1&apos;. One of a, b and c at least must not be 0.</source>
        <extracomment>An argument fault: the text given as a plane, whose a, b and c are all 0.</extracomment>
        <translation>Это не плоскость: &apos;%1&apos;. Хотя бы одно из a, b и c должно быть не 0.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the common factor 2: give %2 for the same planes.</source>
        <extracomment>An argument fault: the text given as a plane, then the same planes without the common factor.</extracomment>
        <translation>У &apos;%1&apos; общий делитель 2: укажите %2 для тех же плоскостей.</translation>
    </message>
    <message>
        <source>--offset goes only with --plane.</source>
        <extracomment>An argument fault: --offset given without --plane, both named as they are typed.</extracomment>
        <translation>--offset указывается только вместе с --plane.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <extracomment>An argument fault: two options that do not go together, named as they are typed.</extracomment>
        <translation>%1 и %2 нельзя указывать вместе.</translation>
    </message>
    <message>
        <source>--all writes every section of the plane: --offset does not apply.</source>
        <translation>--all записывает все сечения плоскостью: --offset здесь не применяется.</translation>
    </message>
    <message>
        <source>--plane %1 needs --offset, a whole number from %2 to %3 for %4.</source>
        <extracomment>An argument fault: the plane given, then the least and greatest k, and the plane&apos;s left side.</extracomment>
        <translation>Для --plane %1 нужен --offset — целое число от %2 до %3 для %4.</translation>
    </message>
    <message>
        <source>Not an offset: &apos;%1&apos;. Give a whole number from %2 to %3 for %4.</source>
        <extracomment>An argument fault: the text given as an offset, then the least and greatest k, and the plane&apos;s left side.</extracomment>
        <translation>Это не смещение: &apos;%1&apos;. Укажите целое число от %2 до %3 для %4.</translation>
    </message>
    <message>
        <source>--offset %1 is outside %2 to %3 for %4.</source>
        <extracomment>An argument fault: the offset given, then the least and greatest k, and the plane&apos;s left side.</extracomment>
        <translation>--offset %1 вне диапазона от %2 до %3 для %4.</translation>
    </message>
</context>
<context>
    <name>TCubeLink</name>
    <message>
        <source>Show the cube</source>
        <translation>Показать куб</translation>
    </message>
</context>
<context>
    <name>TCubeWindow</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Turn up</source>
        <translation>Повернуть вверх</translation>
    </message>
    <message>
        <source>Turn down</source>
        <translation>Повернуть вниз</translation>
    </message>
    <message>
        <source>The RGB cube with the section in it</source>
        <extracomment>What screen readers call the cube window&apos;s picture.</extracomment>
        <translation>Куб RGB с сечением внутри</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Вид по умолчанию</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Сохранить изображение…</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The command that opens the picture&apos;s menu, as screen readers list it with its key.</extracomment>
        <translation>Меню</translation>
    </message>
    <message>
        <source>The cube, seen from above %1, azimuth %2°, elevation %3°</source>
        <extracomment>The cube window before any section is drawn; %1 is the corner nearest the viewer, %2 and %3 angles in degrees.</extracomment>
        <translation>Куб, вид сверху от угла %1, азимут %2°, высота %3°</translation>
    </message>
    <message>
        <source>%1, seen from above %2, azimuth %3°, elevation %4°</source>
        <extracomment>%1 is the section, as &quot;Red section at 128&quot;; %2 the corner nearest the viewer; %3 and %4 angles in degrees.</extracomment>
        <translation>%1, вид сверху от угла %2, азимут %3°, высота %4°</translation>
    </message>
    <message>
        <source>RGB cube</source>
        <extracomment>Cube_Window.form: CubeWindow.Caption</extracomment>
        <translation>Куб RGB</translation>
    </message>
    <message>
        <source>Translucent faces</source>
        <translation>Полупрозрачные грани</translation>
    </message>
    <message>
        <source>Across the view</source>
        <translation>Поперёк взгляда</translation>
    </message>
</context>
<context>
    <name>TDraw2D</name>
    <message>
        <source>x %1, y %2 — R %3 G %4 B %5 — #%6</source>
        <extracomment>The pixel under the pointer: its column and row, its red, green and blue, and its colour in hexadecimal.</extracomment>
        <translation>x %1, y %2 — R %3 G %4 B %5 — #%6</translation>
    </message>
    <message>
        <source>2D - Curves</source>
        <extracomment>Graph2d.form: Draw2D.Caption</extracomment>
        <translation>2D - Кривые</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Сохранить изображение…</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The command that opens the picture&apos;s menu, as screen readers list it with its key.</extracomment>
        <translation>Меню</translation>
    </message>
</context>
<context>
    <name>TExplorer</name>
    <message>
        <source>Up by 1</source>
        <translation>Выше на 1</translation>
    </message>
    <message>
        <source>Down by 1</source>
        <translation>Ниже на 1</translation>
    </message>
    <message>
        <source>Up by 16</source>
        <translation>Выше на 16</translation>
    </message>
    <message>
        <source>Down by 16</source>
        <translation>Ниже на 16</translation>
    </message>
    <message>
        <source>To 0</source>
        <translation>К 0</translation>
    </message>
    <message>
        <source>To 255</source>
        <translation>К 255</translation>
    </message>
    <message>
        <source>Red axis</source>
        <translation>Ось красного</translation>
    </message>
    <message>
        <source>Green axis</source>
        <translation>Ось зелёного</translation>
    </message>
    <message>
        <source>Blue axis</source>
        <translation>Ось синего</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>The picture is not 256 by 256 pixels.</source>
        <translation>Изображение не размером 256 × 256 пикселей.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>There is no drawing window to draw on.</source>
        <translation>Нет окна, в котором можно рисовать.</translation>
    </message>
    <message>
        <source>Across the grey axis (R + G + B)</source>
        <translation>Поперёк оси серого (R + G + B)</translation>
    </message>
    <message>
        <source>Red against green (R − G)</source>
        <translation>Красный против зелёного (R − G)</translation>
    </message>
    <message>
        <source>Red with green (R + G)</source>
        <translation>Красный с зелёным (R + G)</translation>
    </message>
    <message>
        <source>Green against blue (G − B)</source>
        <translation>Зелёный против синего (G − B)</translation>
    </message>
    <message>
        <source>Green with blue (G + B)</source>
        <translation>Зелёный с синим (G + B)</translation>
    </message>
    <message>
        <source>Red against blue (R − B)</source>
        <translation>Красный против синего (R − B)</translation>
    </message>
    <message>
        <source>Red with blue (R + B)</source>
        <translation>Красный с синим (R + B)</translation>
    </message>
    <message>
        <source>a single colour</source>
        <extracomment>The shape of a plane&apos;s section that meets the cube in one colour alone.</extracomment>
        <translation>единственный цвет</translation>
    </message>
    <message>
        <source>a line</source>
        <extracomment>The shape of a plane&apos;s section that meets the cube along one edge.</extracomment>
        <translation>отрезок</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>треугольник</translation>
    </message>
    <message>
        <source>a pentagon</source>
        <translation>пятиугольник</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>шестиугольник</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>квадрат</translation>
    </message>
    <message>
        <source>a rectangle</source>
        <translation>прямоугольник</translation>
    </message>
    <message>
        <source>a quadrilateral</source>
        <translation>четырёхугольник</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>The submenu of the sections&apos; planes: the axes, and the planes across them.</extracomment>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>Section %1 = %2, %3</source>
        <extracomment>Spoken by screen readers after a cut by a plane: %1 its equation&apos;s left side, as &quot;R + G + B&quot;, %2 its whole number, %3 the section&apos;s shape, as &quot;a hexagon&quot;.</extracomment>
        <translation>Сечение %1 = %2, %3</translation>
    </message>
    <message>
        <source>To the first section</source>
        <translation>К первому сечению</translation>
    </message>
    <message>
        <source>To the last section</source>
        <translation>К последнему сечению</translation>
    </message>
</context>
<context>
    <name>TObject</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <extracomment>A file could not be written: its name, then the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Не удаётся сохранить «%1»: %2</translation>
    </message>
</context>
</TS>
