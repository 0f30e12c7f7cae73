<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>DesignFileActions</name>
    <message>
        <source>Проекты Sorvel (*.sorvel)</source>
        <translation>Sorvel designs (*.sorvel)</translation>
    </message>
    <message>
        <source>проект.sorvel</source>
        <translation>design.sorvel</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Открыть проект</source>
        <translation>Open design</translation>
    </message>
    <message>
        <source>Сохранить проект</source>
        <translation>Save design</translation>
    </message>
    <message>
        <source>Файла «%1» больше нет; он убран из недавних проектов.</source>
        <translation>The file “%1” is no longer there; it has been taken off the recent designs.</translation>
    </message>
    <message>
        <source>Недавних проектов нет</source>
        <translation>No recent designs</translation>
    </message>
    <message>
        <source>Перезаписать</source>
        <translation>Overwrite</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Не удалось записать файл %1 !</source>
        <translation>Could not write the file %1!</translation>
    </message>
    <message>
        <source>Файл %1 сохранён.</source>
        <translation>File %1 saved.</translation>
    </message>
</context>
</TS>
