<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru">
<context>
    <name>TKeepWarning</name>
    <message numerus="yes">
        <source>%Ln партий этого запуска не сохранено в истории игр.</source>
        <translation>
            <numerusform>%Ln партия этого запуска не сохранена в истории игр.</numerusform>
            <numerusform>%Ln партии этого запуска не сохранены в истории игр.</numerusform>
            <numerusform>%Ln партий этого запуска не сохранено в истории игр.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLossChart</name>
    <message numerus="yes">
        <source>Партий: %1. Потеряно в последней: %2 %, в среднем за %n последних партий: %4 %.</source>
        <translation>
            <numerusform>Партий: %1. Потеряно в последней: %2 %, в среднем за %n последнюю партию: %4 %.</numerusform>
            <numerusform>Партий: %1. Потеряно в последней: %2 %, в среднем за %n последние партии: %4 %.</numerusform>
            <numerusform>Партий: %1. Потеряно в последней: %2 %, в среднем за %n последних партий: %4 %.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Потеряно Игроком за партию против компьютера; линия — среднее за %n партий</source>
        <translation>
            <numerusform>Потеряно Игроком за партию против компьютера; линия — среднее за %n партию</numerusform>
            <numerusform>Потеряно Игроком за партию против компьютера; линия — среднее за %n партии</numerusform>
            <numerusform>Потеряно Игроком за партию против компьютера; линия — среднее за %n партий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message numerus="yes">
        <source>Эта партия шла до %n очков: ее не разобрать.</source>
        <translation>
            <numerusform>Эта партия шла до %n очка: ее не разобрать.</numerusform>
            <numerusform>Эта партия шла до %n очков: ее не разобрать.</numerusform>
            <numerusform>Эта партия шла до %n очков: ее не разобрать.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>решений %n</source>
        <translation>
            <numerusform>решений %n</numerusform>
            <numerusform>решений %n</numerusform>
            <numerusform>решений %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>лучших %n</source>
        <translation>
            <numerusform>лучших %n</numerusform>
            <numerusform>лучших %n</numerusform>
            <numerusform>лучших %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message numerus="yes">
        <source>%Ln партий не читаются (в файле неверные значения): они не показаны и не учтены.</source>
        <translation>
            <numerusform>%Ln партия не читается (в файле неверные значения): она не показана и не учтена.</numerusform>
            <numerusform>%Ln партии не читаются (в файле неверные значения): они не показаны и не учтены.</numerusform>
            <numerusform>%Ln партий не читаются (в файле неверные значения): они не показаны и не учтены.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStrategyWindow</name>
    <message numerus="yes">
        <source>Правило: пока у обоих меньше %n очков, передавайте, набрав за ход %2 + (очки соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно выигрывает %4 % партий, «передавать с %5» — %6 %.</source>
        <translation>
            <numerusform>Правило: пока у обоих меньше %n очка, передавайте, набрав за ход %2 + (очки соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно выигрывает %4 % партий, «передавать с %5» — %6 %.</numerusform>
            <numerusform>Правило: пока у обоих меньше %n очков, передавайте, набрав за ход %2 + (очки соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно выигрывает %4 % партий, «передавать с %5» — %6 %.</numerusform>
            <numerusform>Правило: пока у обоих меньше %n очков, передавайте, набрав за ход %2 + (очки соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно выигрывает %4 % партий, «передавать с %5» — %6 %.</numerusform>
        </translation>
    </message>
</context>
</TS>
