<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>FittingWindow</name>
    <message>
        <source>Подгонка по трубе</source>
        <translation>Fit to the tube</translation>
    </message>
    <message>
        <source>Температура воздуха:</source>
        <translation>Air temperature:</translation>
    </message>
    <message>
        <source>Воздух, в котором играли ноты; тот же, что в «Проверке строя»</source>
        <translation>The air the notes were played in; the same as in “Tuning check”</translation>
    </message>
    <message>
        <source>Допуск строя:</source>
        <translation>Tuning tolerance:</translation>
    </message>
    <message>
        <source> цента</source>
        <translation> cents</translation>
    </message>
    <message>
        <source>Нота в строю, если отстоит от цели не больше допуска</source>
        <translation>A note is in tune when it is no farther from its target than the tolerance</translation>
    </message>
    <message>
        <source>Новая труба</source>
        <translation>New tube</translation>
    </message>
    <message>
        <source>Следующая труба той же работы: то, чему научила эта труба, остаётся, измеренные ноты стираются, отверстия и срез — по столбцу «для новой трубы»</source>
        <translation>The next tube of the same make: what this tube taught stays, the measured notes are cleared, the holes and the cut go where the column “for a new tube” says</translation>
    </message>
    <message>
        <source>Стереть последний замер</source>
        <translation>Remove the last capture</translation>
    </message>
    <message>
        <source>Стереть все замеры ноты</source>
        <translation>Clear every capture of the note</translation>
    </message>
</context>
<context>
    <name>TunerStrip</name>
    <message>
        <source>От −50 до +50 центов; зелёная полоса — ±5 центов. Лампа горит, пока нота держится ровно</source>
        <translation>From −50 to +50 cents; the green band is ±5 cents. The lamp is lit while the note is held steady</translation>
    </message>
</context>
<context>
    <name>TunerWindow</name>
    <message>
        <source>Начало, с</source>
        <translation>Start, s</translation>
    </message>
    <message>
        <source>Частота, Гц</source>
        <translation>Frequency, Hz</translation>
    </message>
    <message>
        <source>Нота</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Центы</source>
        <translation>Cents</translation>
    </message>
    <message>
        <source>Открыть запись</source>
        <translation>Open a recording</translation>
    </message>
    <message>
        <source>Тюнер</source>
        <translation>Tuner</translation>
    </message>
    <message>
        <source>Микрофон:</source>
        <translation>Microphone:</translation>
    </message>
    <message>
        <source>Открыть запись…</source>
        <translation>Open a recording…</translation>
    </message>
    <message>
        <source>Слушать микрофон</source>
        <translation>Listen to the microphone</translation>
    </message>
    <message>
        <source>Записать</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Передать частоту устойчивой ноты: медиану её последней секунды или ноты, выбранной в записи</source>
        <translation>Hand on the frequency of the steady note: the median of its last second, or the note chosen in the recording</translation>
    </message>
    <message>
        <source>Нет устройства записи звука; можно открыть запись</source>
        <translation>No sound recording device; a recording can be opened</translation>
    </message>
    <message>
        <source>Нет доступа к устройству записи звука; можно открыть запись</source>
        <translation>No access to the sound recording device; a recording can be opened</translation>
    </message>
    <message>
        <source>Устройство записи звука отключилось</source>
        <translation>The sound recording device was disconnected</translation>
    </message>
    <message>
        <source>Запись «%1»</source>
        <translation>Recording “%1”</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Устройство записи звука «%1» отключено; тюнер снова будет слушать, когда его подключат</source>
        <translation>The sound recording device “%1” was disconnected; the tuner listens again once it is plugged back in</translation>
    </message>
    <message>
        <source>Не записывать</source>
        <translation>Do not write</translation>
    </message>
    <message>
        <source>Разбор записи «%1»…</source>
        <translation>Reading the notes of “%1”…</translation>
    </message>
    <message>
        <source>Записи (%1);;Все файлы (*)</source>
        <translation>Recordings (%1);;All files (*)</translation>
    </message>
    <message>
        <source>Ноты из записи %1, например с телефона</source>
        <translation>The notes of a recording: %1, from a phone for instance</translation>
    </message>
    <message>
        <source>Где нота начинается в записи: секунды от её начала</source>
        <translation>Where the note begins in the recording: seconds from its start</translation>
    </message>
    <message>
        <source>Частота, которую тюнер слышит в ноте, в герцах</source>
        <translation>The frequency the tuner hears in the note, in hertz</translation>
    </message>
    <message>
        <source>Ближайшая нота равномерного строя при высоте проекта</source>
        <translation>The nearest equal-tempered note at the design&apos;s reference pitch</translation>
    </message>
    <message>
        <source>Нота против цели строки, выбранной в «Подгонке по трубе», а без неё — против ближайшей ноты: минус — ниже, плюс — выше</source>
        <translation>The note against the target of the row chosen in “Fit to the tube”, or without one against the nearest note: minus is below, plus above</translation>
    </message>
</context>
</TS>
