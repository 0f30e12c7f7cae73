<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>DrawingWindow</name>
    <message>
        <source>Сохранить чертёж</source>
        <translation>Save the drawing</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Чертёж трубы</source>
        <translation>Tube drawing</translation>
    </message>
    <message>
        <source>Копировать рисунок</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Сохранить в SVG…</source>
        <translation>Save as SVG…</translation>
    </message>
    <message>
        <source>Сохранить в PNG…</source>
        <translation>Save as PNG…</translation>
    </message>
    <message>
        <source>чертёж-трубы</source>
        <translation>tube-drawing</translation>
    </message>
</context>
<context>
    <name>TemplatePrinting</name>
    <message>
        <source>Шаблон сверловки в PDF</source>
        <translation>Drilling template to PDF</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>A4, 210 × 297 мм</source>
        <translation>A4, 210 × 297 mm</translation>
    </message>
    <message>
        <source>Letter, 8,5 × 11 дюймов</source>
        <translation>Letter, 8.5 × 11 in</translation>
    </message>
    <message>
        <source>Лист:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>Шаблон сверловки</source>
        <translation>Drilling template</translation>
    </message>
    <message>
        <source>Печать шаблона сверловки</source>
        <translation>Print drilling template</translation>
    </message>
    <message>
        <source>Выбранных листов в шаблоне нет: в нём их всего %1 !</source>
        <translation>None of the chosen sheets is in the template: it has %1 in all!</translation>
    </message>
    <message>
        <source>Не удалось начать печать !</source>
        <translation>Printing could not be started!</translation>
    </message>
</context>
</TS>
