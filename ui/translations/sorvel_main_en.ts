<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Sorvel — расчёт положения отверстия свистка и тоновых отверстий флейты.</source>
        <translation>Sorvel — places the blowing hole and the tone holes of a flute.</translation>
    </message>
    <message>
        <source>Язык окна на этот запуск: ru (русский) или en (английский).</source>
        <translation>The window&apos;s language for this run: ru (Russian) or en (English).</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Проект (*.sorvel), открываемый при запуске.</source>
        <translation>The design (*.sorvel) to open at start.</translation>
    </message>
    <message>
        <source>[ФАЙЛ]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>Нет такого языка: «%1»; можно ru или en.
</source>
        <translation>No such language: &quot;%1&quot;; ru or en.
</translation>
    </message>
    <message>
        <source>Можно открыть только один проект, а названо проектов: %1.
</source>
        <translation>Only one design can be opened, but %1 are named.
</translation>
    </message>
</context>
<context>
    <name>CornerMenu</name>
    <message>
        <source>Копировать результаты</source>
        <translation>Copy results</translation>
    </message>
    <message>
        <source>Открыть проект…</source>
        <translation>Open design…</translation>
    </message>
    <message>
        <source>Сохранить проект</source>
        <translation>Save design</translation>
    </message>
    <message>
        <source>Сохранить проект как…</source>
        <translation>Save design as…</translation>
    </message>
    <message>
        <source>Открыть последний проект</source>
        <translation>Open last design</translation>
    </message>
    <message>
        <source>Чертёж трубы</source>
        <translation>Tube drawing</translation>
    </message>
    <message>
        <source>Печать шаблона сверловки…</source>
        <translation>Print drilling template…</translation>
    </message>
    <message>
        <source>Шаблон сверловки в PDF…</source>
        <translation>Drilling template to PDF…</translation>
    </message>
    <message>
        <source>по расчёту</source>
        <translation>as calculated</translation>
    </message>
    <message>
        <source>уточнённые</source>
        <translation>refined</translation>
    </message>
    <message>
        <source>по подгонке</source>
        <translation>from the fitting</translation>
    </message>
    <message>
        <source>подобранные</source>
        <translation>chosen drills</translation>
    </message>
    <message>
        <source>Проверка строя</source>
        <translation>Tuning check</translation>
    </message>
    <message>
        <source>Строй и высота…</source>
        <translation>Tuning and pitch…</translation>
    </message>
    <message>
        <source>Подгонка по трубе</source>
        <translation>Fit to the tube</translation>
    </message>
    <message>
        <source>Тюнер</source>
        <translation>Tuner</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>дюймы</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>Единицы: мм / дюймы</source>
        <translation>Units: mm / inches</translation>
    </message>
    <message>
        <source>Меню</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Проекты, копирование, чертёж, шаблон и проверка строя</source>
        <translation>Designs, copying, drawing, template and tuning check</translation>
    </message>
    <message>
        <source>Положения в шаблоне</source>
        <translation>Positions in the template</translation>
    </message>
    <message>
        <source>Новый проект</source>
        <translation>New design</translation>
    </message>
    <message>
        <source>Пересчитать</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Недавние проекты</source>
        <translation>Recent designs</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>внутренний диаметр</source>
        <translation>bore</translation>
    </message>
    <message>
        <source>толщина стенок</source>
        <translation>wall thickness</translation>
    </message>
    <message>
        <source>количество тоновых отверстий</source>
        <translation>number of tone holes</translation>
    </message>
    <message>
        <source>диаметр входного отверстия</source>
        <translation>blowing hole diameter</translation>
    </message>
    <message>
        <source>диаметр отверстия %1</source>
        <translation>diameter of tone hole %1</translation>
    </message>
    <message>
        <source>частота отверстия %1</source>
        <translation>frequency of tone hole %1</translation>
    </message>
    <message>
        <source>частота выходного отверстия</source>
        <translation>frequency of the open end</translation>
    </message>
    <message>
        <source>частоты</source>
        <translation>frequencies</translation>
    </message>
    <message>
        <source>диаметры</source>
        <translation>diameters</translation>
    </message>
    <message>
        <source>подобранные диаметры</source>
        <translation>chosen diameters</translation>
    </message>
    <message>
        <source>строй</source>
        <translation>tuning system</translation>
    </message>
    <message>
        <source>подгонка по трубе</source>
        <translation>fitting to the tube</translation>
    </message>
    <message>
        <source>Отменить: %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Повторить: %1</source>
        <translation>Redo %1</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Параметры и размеры</source>
        <translation>Parameters and sizes</translation>
    </message>
    <message>
        <source>Частоты</source>
        <translation>Frequencies</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Внутренний диаметр (мм) :</source>
        <translation>Bore diameter (mm):</translation>
    </message>
    <message>
        <source>Толщина стенок (мм) :</source>
        <translation>Wall thickness (mm):</translation>
    </message>
    <message>
        <source> Количество тоновых отверстий </source>
        <translation> Number of tone holes </translation>
    </message>
    <message>
        <source>Выбор частоты :</source>
        <translation>Choose a note:</translation>
    </message>
    <message>
        <source>Выбрать частоту</source>
        <translation>Pick frequency</translation>
    </message>
    <message>
        <source>Очистить частоту</source>
        <translation>Clear frequency</translation>
    </message>
    <message>
        <source>Автовыбор частот</source>
        <translation>Pick a whole scale</translation>
    </message>
    <message>
        <source>Очистить все</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Автор программы, e-mail :</source>
        <translation>Author, e-mail:</translation>
    </message>
    <message>
        <source>Формулы — по работам акустиков о тоновых отверстиях</source>
        <translation>Formulas from acousticians&apos; work on tone holes</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Справка Sorvel</source>
        <translation>Sorvel help</translation>
    </message>
    <message>
        <source>Справка не найдена: рядом с программой нет её файлов.</source>
        <translation>The manual was not found: its files are not beside the program.</translation>
    </message>
</context>
</TS>
