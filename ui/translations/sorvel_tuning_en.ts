<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CentsChart</name>
    <message>
        <source>нота модели</source>
        <translation>model&apos;s note</translation>
    </message>
    <message>
        <source>после подрезки</source>
        <translation>after trimming</translation>
    </message>
    <message>
        <source>вторая октава</source>
        <translation>second octave</translation>
    </message>
</context>
<context>
    <name>TuningSystemDialog</name>
    <message>
        <source>Равномерная темперация</source>
        <translation>Equal temperament</translation>
    </message>
    <message>
        <source>Чистый строй</source>
        <translation>Just intonation</translation>
    </message>
    <message>
        <source>Среднетоновая темперация (1/4 коммы)</source>
        <translation>Meantone (1/4 comma)</translation>
    </message>
    <message>
        <source>Пифагорейский строй</source>
        <translation>Pythagorean</translation>
    </message>
    <message>
        <source>Веркмейстер III</source>
        <translation>Werckmeister III</translation>
    </message>
    <message>
        <source>Кирнбергер III</source>
        <translation>Kirnberger III</translation>
    </message>
    <message>
        <source>Валлотти</source>
        <translation>Vallotti</translation>
    </message>
    <message>
        <source>из файла Scala…</source>
        <translation>from a Scala file…</translation>
    </message>
    <message>
        <source>мажор (ионийский)</source>
        <translation>major (Ionian)</translation>
    </message>
    <message>
        <source>дорийский</source>
        <translation>Dorian</translation>
    </message>
    <message>
        <source>фригийский</source>
        <translation>Phrygian</translation>
    </message>
    <message>
        <source>лидийский</source>
        <translation>Lydian</translation>
    </message>
    <message>
        <source>миксолидийский</source>
        <translation>Mixolydian</translation>
    </message>
    <message>
        <source>натуральный минор (эолийский)</source>
        <translation>natural minor (Aeolian)</translation>
    </message>
    <message>
        <source>мажорная пентатоника</source>
        <translation>major pentatonic</translation>
    </message>
    <message>
        <source>минорная пентатоника</source>
        <translation>minor pentatonic</translation>
    </message>
    <message>
        <source>хроматический</source>
        <translation>chromatic</translation>
    </message>
    <message>
        <source>Высота A4 (Гц) :</source>
        <translation>A4 (Hz):</translation>
    </message>
    <message>
        <source>Строй :</source>
        <translation>Tuning:</translation>
    </message>
    <message>
        <source>Тоника :</source>
        <translation>Tonic:</translation>
    </message>
    <message>
        <source>Лад :</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Нижняя нота :</source>
        <translation>Bottom note:</translation>
    </message>
    <message>
        <source>Открыть шкалу Scala</source>
        <translation>Open a Scala scale</translation>
    </message>
    <message>
        <source>Файлы Scala (*.scl *.kbm);;Все файлы (*)</source>
        <translation>Scala files (*.scl *.kbm);;All files (*)</translation>
    </message>
    <message>
        <source>все ступени шкалы (%1)</source>
        <translation>every degree of the scale (%1)</translation>
    </message>
    <message>
        <source>Строй и высота</source>
        <translation>Tuning and pitch</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Нота</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Центы</source>
        <translation>Cents</translation>
    </message>
    <message>
        <source>Заполнить</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Ближайшая к ступени нота равномерного строя</source>
        <translation>The equal-tempered note nearest the degree</translation>
    </message>
    <message>
        <source>Частота ступени в герцах при выбранной высоте строя</source>
        <translation>The degree&apos;s frequency in hertz at the chosen reference pitch</translation>
    </message>
    <message>
        <source>Ступень против ближайшей ноты равномерного строя: минус — ниже, плюс — выше</source>
        <translation>The degree against the nearest equal-tempered note: minus is below it, plus above</translation>
    </message>
</context>
<context>
    <name>TuningWindow</name>
    <message>
        <source>Отверстие</source>
        <translation>Hole</translation>
    </message>
    <message>
        <source>Тоновое отверстие, считая от свистка; последняя строка — выходное отверстие</source>
        <translation>The tone hole, counted from the blowing hole; the last row is the open end</translation>
    </message>
    <message>
        <source>Нота</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Ближайшая к цели нота равномерного строя</source>
        <translation>The equal-tempered note nearest the target</translation>
    </message>
    <message>
        <source>Цель, Гц</source>
        <translation>Target, Hz</translation>
    </message>
    <message>
        <source>Частота, заданная для отверстия на странице «Частоты»</source>
        <translation>The frequency given for the hole on the “Frequencies” page</translation>
    </message>
    <message>
        <source>Модель, Гц</source>
        <translation>Model, Hz</translation>
    </message>
    <message>
        <source>Частота, которую акустическая модель даёт при положениях по расчёту</source>
        <translation>The frequency the acoustic model gives at the calculated positions</translation>
    </message>
    <message>
        <source>Центы</source>
        <translation>Cents</translation>
    </message>
    <message>
        <source>Нота модели против цели: минус — нота ниже цели, плюс — выше</source>
        <translation>The model&apos;s note against the target: minus is below the target, plus above</translation>
    </message>
    <message>
        <source>Центы после того, как длиной трубы самая низкая нота доведена до цели</source>
        <translation>Cents once the tube&apos;s length has brought the lowest note to its target</translation>
    </message>
    <message>
        <source>Сдвиг, %1</source>
        <translation>Shift, %1</translation>
    </message>
    <message>
        <source>Уточнённое положение минус положение по расчёту: плюс — отверстие дальше от верха трубы, к выходному отверстию; минус — ближе к верху</source>
        <translation>The refined position less the calculated one: plus moves the hole away from the top of the tube, towards the open end; minus nearer the top</translation>
    </message>
    <message>
        <source>Вторая октава, центы</source>
        <translation>Second octave, cents</translation>
    </message>
    <message>
        <source>Нота модели при передувании (второй регистр) против удвоенной цели: минус — ниже, плюс — выше</source>
        <translation>The model&apos;s overblown note (the second register) against twice the target: minus is below, plus above</translation>
    </message>
    <message>
        <source>Вторая октава, Гц</source>
        <translation>Second octave, Hz</translation>
    </message>
    <message>
        <source>Второй регистр: минимум входного импеданса около удвоенной частоты ноты модели, при положениях по расчёту</source>
        <translation>The second register: the input impedance&apos;s minimum near twice the model&apos;s note, at the calculated positions</translation>
    </message>
    <message>
        <source>Частота отсечки, Гц</source>
        <translation>Cut-off frequency, Hz</translation>
    </message>
    <message>
        <source>Частота отсечки первого открытого отверстия, как на странице «Результаты»; у ноты выходного отверстия все отверстия закрыты</source>
        <translation>The cut-off frequency of the first open hole, as on the “Results” page; for the open end&apos;s note every hole is closed</translation>
    </message>
    <message>
        <source>Выше отсечки</source>
        <translation>Above cut-off</translation>
    </message>
    <message>
        <source>«да» — вторая октава выше частоты отсечки: открытые отверстия плохо отражают её, и верхний регистр будет слабым</source>
        <translation>“yes”: the second octave lies above the cut-off frequency, the open holes reflect it poorly, and the upper register will be weak</translation>
    </message>
    <message>
        <source>Проверка строя</source>
        <translation>Tuning check</translation>
    </message>
    <message>
        <source>Температура воздуха:</source>
        <translation>Air temperature:</translation>
    </message>
    <message>
        <source>Модель пересчитывает ноты, когда ввод закончен: по Enter, при переходе к другому полю или по стрелкам</source>
        <translation>The model works the notes out again once the entry is finished: on Enter, on moving to another field, or with the arrows</translation>
    </message>
    <message>
        <source>Столбик: отклонение ноты от цели в центах; черта: после подрезки трубы по нижней ноте; ромб: вторая октава против удвоенной цели</source>
        <translation>Bar: the note&apos;s distance from its target in cents; line: after trimming the tube to the bottom note; diamond: the second octave against twice the target</translation>
    </message>
    <message>
        <source>Отрицательные центы — нота ниже цели, положительные — выше. «Сдвиг» — уточнённое положение минус положение по расчёту: плюс — отверстие дальше от верха трубы, минус — ближе к нему. «Вторая октава» — нота при передувании против удвоенной цели.</source>
        <translation>Negative cents: the note is below its target; positive: above. “Shift” is the refined position less the calculated one: plus moves the hole away from the top of the tube, minus nearer to it. “Second octave” is the overblown note against twice the target.</translation>
    </message>
    <message>
        <source>Строй</source>
        <translation>Tuning</translation>
    </message>
    <message>
        <source>Шаблон сверловки печатает уточнённые положения (меню, «%1»).</source>
        <translation>The drilling template prints the refined positions (menu, “%1”).</translation>
    </message>
    <message>
        <source>Шаблон сверловки печатает положения по подгонке (меню, «%1»).</source>
        <translation>The drilling template prints the positions from the fitting (menu, “%1”).</translation>
    </message>
    <message>
        <source>Шаблон сверловки печатает подобранные положения (меню, «%1»).</source>
        <translation>The drilling template prints the chosen drills&apos; positions (menu, “%1”).</translation>
    </message>
    <message>
        <source>Шаблон сверловки печатает положения по расчёту (меню, «%1»).</source>
        <translation>The drilling template prints the positions as calculated (menu, “%1”).</translation>
    </message>
    <message>
        <source>конец</source>
        <translation>end</translation>
    </message>
    <message>
        <source>От центра отверстия свистка до центра отверстия, как меряют чертёж и шаблон; в последней строке — до среза</source>
        <translation>From the blowing hole&apos;s centre to the hole&apos;s centre, as the drawing and the template measure; in the last row, to the cut</translation>
    </message>
    <message>
        <source>Положения от центра отверстия свистка, при которых модель даёт каждую ноту точно</source>
        <translation>The positions, from the blowing hole&apos;s centre, at which the model gives every note exactly</translation>
    </message>
    <message>
        <source>По расчёту, %1
от центра свистка</source>
        <translation>As calculated, %1
from the blowing hole&apos;s centre</translation>
    </message>
    <message>
        <source>Уточнённое, %1
от центра свистка</source>
        <translation>Refined, %1
from the blowing hole&apos;s centre</translation>
    </message>
    <message>
        <source>После подрезки, центы</source>
        <translation>After trimming, cents</translation>
    </message>
</context>
</TS>
