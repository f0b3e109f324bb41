<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="ru">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Об авторах</source>
        <translation>Informazioni sugli autori</translation>
    </message>
    <message>
        <source>Пляжный мяч</source>
        <translation>Pallone da spiaggia</translation>
    </message>
    <message>
        <source>Игра в кости для двоих</source>
        <translation>Un gioco di dadi per due</translation>
    </message>
    <message>
        <source>Zeradeza</source>
        <translation>Zeradeza</translation>
    </message>
    <message>
        <source>Авторы: команда Zeradeza</source>
        <translation>Autori: il team di Zeradeza</translation>
    </message>
    <message>
        <source>Написано на Linux, 2026 год</source>
        <translation>Scritto su Linux, 2026</translation>
    </message>
    <message>
        <source>DEZIVAVO</source>
        <translation>DEZIVAVO</translation>
    </message>
</context>
<context>
    <name>TChanceChart</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Mostra questo aiuto ed esci.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Mostra la versione ed esci.</translation>
    </message>
    <message>
        <source>Игра в кости для двоих за одним компьютером.</source>
        <translation>Un gioco di dadi per due giocatori allo stesso computer.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Справка: %1 --help</source>
        <translation>Aiuto: %1 --help</translation>
    </message>
    <message>
        <source>Параметры Qt, такие как -platform, -style, -geometry и -display, тоже действуют.</source>
        <translation>Valgono anche le opzioni di Qt, come -platform, -style, -geometry e -display.</translation>
    </message>
    <message>
        <source>бросить кубик</source>
        <translation>tira il dado</translation>
    </message>
    <message>
        <source>передать ход</source>
        <translation>passa la mano</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>nuova partita</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>esci</translation>
    </message>
    <message>
        <source>совет</source>
        <translation>suggerimento</translation>
    </message>
    <message>
        <source>Партнер — компьютер: за Партнера ходит компьютер</source>
        <translation>gioca contro il computer (sì/no)</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>regole del gioco</translation>
    </message>
    <message>
        <source>Клавиши:</source>
        <translation>Tasti:</translation>
    </message>
    <message>
        <source>Картинки кубика, Pictures/0.jpg … Pictures/6.jpg, берутся из папки Pictures
текущей папки, а если её там нет — из первой из этих папок, где она есть:</source>
        <translation>Le immagini del dado, Pictures/0.jpg … Pictures/6.jpg, vengono lette dalla cartella Pictures
della cartella corrente o, se lì non c’è, dalla prima di queste cartelle che la contiene:</translation>
    </message>
    <message>
        <source>разбор партии</source>
        <translation>analisi della partita</translation>
    </message>
    <message>
        <source>статистика</source>
        <translation>statistiche</translation>
    </message>
    <message>
        <source>тренировка</source>
        <translation>allenamento</translation>
    </message>
    <message>
        <source>стратегия</source>
        <translation>strategia</translation>
    </message>
    <message>
        <source>параметры</source>
        <translation>impostazioni</translation>
    </message>
</context>
<context>
    <name>TComputerLabel</name>
    <message>
        <source>Компьютер</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <translation>Computer: %1</translation>
    </message>
</context>
<context>
    <name>TGameEnd</name>
    <message>
        <source>Игрок сдался. Новая Игра!</source>
        <translation>Il giocatore si arrende. Nuova partita!</translation>
    </message>
    <message>
        <source>Партнер сдался. Новая Игра!</source>
        <translation>L’avversario si arrende. Nuova partita!</translation>
    </message>
    <message>
        <source>Победил Игрок, %L1 : %L2. Новая Игра!</source>
        <translation>Vince il giocatore, %L1 : %L2. Nuova partita!</translation>
    </message>
    <message>
        <source>Победил Партнер, %L1 : %L2. Новая Игра!</source>
        <translation>Vince l’avversario, %L1 : %L2. Nuova partita!</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>Файл истории игр «%1» занят другой программой.</source>
        <translation>Il file dello storico delle partite «%1» è usato da un altro programma.</translation>
    </message>
    <message>
        <source>На диске не хватает места для истории игр «%1».</source>
        <translation>Spazio su disco insufficiente per lo storico delle partite «%1».</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» нельзя изменить.</source>
        <translation>Il file dello storico delle partite «%1» non può essere modificato.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не открывается.</source>
        <translation>Impossibile aprire il file dello storico delle partite «%1».</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть или записать.</source>
        <translation>Impossibile leggere o scrivere il file dello storico delle partite «%1».</translation>
    </message>
    <message>
        <source>Ошибка в файле истории игр «%1»: %2</source>
        <translation>Errore nel file dello storico delle partite «%1»: %2</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» можно только читать: новые партии в нём не сохраняются.</source>
        <translation>Il file dello storico delle partite «%1» si può solo leggere: le nuove partite non vi vengono salvate.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» записан более новой версией игры: партии этого запуска в нём не сохраняются.</source>
        <translation>Il file dello storico delle partite «%1» è stato scritto da una versione più recente del gioco: le partite di questa sessione non vi vengono salvate.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится не файл.</source>
        <translation>Al posto del file dello storico delle partite «%1» c’è qualcosa che non è un file.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится папка.</source>
        <translation>Al posto del file dello storico delle partite «%1» c’è una cartella.</translation>
    </message>
    <message>
        <source>Нет драйвера SQLite для Qt: история игр не ведётся.</source>
        <translation>Qt non ha il driver SQLite: lo storico delle partite non viene salvato.</translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1» для истории игр.</source>
        <translation>Impossibile creare la cartella «%1» per lo storico delle partite.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» повреждён, и отложить его не удалось (%2); он оставлен как был.</source>
        <translation>Il file dello storico delle partite «%1» è danneggiato e non è stato possibile metterlo da parte (%2); è rimasto com’era.</translation>
    </message>
    <message>
        <source>Файл истории игр оказался повреждён. Он сохранён как «%1», а история начата заново.</source>
        <translation>Il file dello storico delle partite era danneggiato. È stato conservato come «%1» e lo storico riparte da zero.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» снова оказался повреждён.</source>
        <translation>Il file dello storico delle partite «%1» è di nuovo danneggiato.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть.</source>
        <translation>Impossibile leggere il file dello storico delle partite «%1».</translation>
    </message>
    <message>
        <source>Партий из файла истории прежней версии, которые не читаются, не перенесено: %1. Файл, каким он был, сохранён как «%2».</source>
        <translation>Partite illeggibili dal file dello storico di una versione precedente, non riportate: %1. Il file com’era è stato conservato come «%2».</translation>
    </message>
</context>
<context>
    <name>TKeepWarning</name>
    <message>
        <source>Партия не сохранена в истории игр. %1 Игра продолжается.</source>
        <translation>La partita non è stata salvata nello storico delle partite. %1 Il gioco continua.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий этого запуска не сохранено в истории игр.</source>
        <translation>
            <numerusform>%Ln partita di questa sessione non è stata salvata nello storico.</numerusform>
            <numerusform>%Ln partite di questa sessione non sono state salvate nello storico.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLossChart</name>
    <message>
        <source>График потерь</source>
        <translation>Grafico delle perdite</translation>
    </message>
    <message>
        <source>Нет разобранных партий против компьютера.</source>
        <translation>Nessuna partita analizzata contro il computer.</translation>
    </message>
    <message>
        <source>раньше</source>
        <translation>prima</translation>
    </message>
    <message>
        <source>позже</source>
        <translation>dopo</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>Партий: %1. Потеряно в последней: %2 %, в среднем за %n последних партий: %4 %.</source>
        <translation>
            <numerusform>Partite: %1. Perdita nell’ultima: %2%, in media su %n partita: %4%.</numerusform>
            <numerusform>Partite: %1. Perdita nell’ultima: %2%, in media nelle ultime %n partite: %4%.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Потеряно Игроком за партию против компьютера; линия — среднее за %n партий</source>
        <translation>
            <numerusform>Perdita del giocatore per partita contro il computer; la linea è la media di %n partita</numerusform>
            <numerusform>Perdita del giocatore per partita contro il computer; la linea è la media di %n partite</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Игрок</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Суммарные очки:</source>
        <translation>Punti totali:</translation>
    </message>
    <message>
        <source>Текущие очки:</source>
        <translation>Punti del turno:</translation>
    </message>
    <message>
        <source>Число побед:</source>
        <translation>Vittorie:</translation>
    </message>
    <message>
        <source>Игрок: Текущие очки</source>
        <translation>Giocatore: punti del turno</translation>
    </message>
    <message>
        <source>Игрок: Суммарные очки</source>
        <translation>Giocatore: punti totali</translation>
    </message>
    <message>
        <source>Игрок: Число побед</source>
        <translation>Giocatore: vittorie</translation>
    </message>
    <message>
        <source>Передать ход</source>
        <translation>Passa la mano</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Tira</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Avversario</translation>
    </message>
    <message>
        <source>Партнер: Текущие очки</source>
        <translation>Avversario: punti del turno</translation>
    </message>
    <message>
        <source>Партнер: Суммарные очки</source>
        <translation>Avversario: punti totali</translation>
    </message>
    <message>
        <source>Партнер: Число побед</source>
        <translation>Avversario: vittorie</translation>
    </message>
    <message>
        <source>Кубик</source>
        <translation>Dado</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Табло</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Счет:  0 : 0</source>
        <translation>Vittorie:  0 : 0</translation>
    </message>
    <message>
        <source>Бросает: Партнер</source>
        <translation>Tira: avversario</translation>
    </message>
    <message>
        <source>Игра: </source>
        <translation>Gioco:</translation>
    </message>
    <message>
        <source>Партия до 100</source>
        <translation>Partita a 100</translation>
    </message>
    <message>
        <source>Сдаюсь!</source>
        <translation>Mi arrendo!</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Ход</source>
        <translation>&amp;Turno</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Новая Игра</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Бросить кубик</source>
        <translation>Tira il dado</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Gioca contro il computer</translation>
    </message>
    <message>
        <source>Совет</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Regole del gioco</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>Informazioni su Zeradeza...</translation>
    </message>
    <message>
        <source>Не могу создать объект под изображение кубика!</source>
        <translation>Impossibile creare l’oggetto per l’immagine del dado!</translation>
    </message>
    <message>
        <source>Новая Игра!</source>
        <translation>Nuova partita!</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл &quot; 0.jpg! &quot; </source>
        <translation>Immagine del dado non trovata - file &quot; 0.jpg! &quot; </translation>
    </message>
    <message>
        <source>Бросает Игрок</source>
        <translation>Tira il giocatore</translation>
    </message>
    <message>
        <source>Бросает Партнер</source>
        <translation>Tira l’avversario</translation>
    </message>
    <message>
        <source>Счет  %1 : %2</source>
        <translation>Vittorie  %1 : %2</translation>
    </message>
    <message>
        <source>Партия до %1</source>
        <translation>Partita a %1</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл %1</source>
        <translation>Immagine del dado non trovata - file %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>Кубик: %1</source>
        <translation>Dado: %1</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Analisi della partita</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Livello del computer</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amatore</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: бросать.</source>
        <translation>Probabilità di vittoria dell’avversario: %L1%. Suggerimento: tira.</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: передать ход.</source>
        <translation>Probabilità di vittoria dell’avversario: %L1%. Suggerimento: passa la mano.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: бросать.</source>
        <translation>Probabilità di vittoria del giocatore: %L1%. Suggerimento: tira.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: передать ход.</source>
        <translation>Probabilità di vittoria del giocatore: %L1%. Suggerimento: passa la mano.</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Allenamento</translation>
    </message>
    <message>
        <source>Стратегия</source>
        <translation>Strategia</translation>
    </message>
    <message>
        <source>Параметры…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Сдаться и отдать партию?</source>
        <translation>Arrendersi e cedere la partita?</translation>
    </message>
    <message>
        <source>Номер игры</source>
        <translation>Numero del gioco</translation>
    </message>
    <message>
        <source>Счет побед</source>
        <translation>Vittorie</translation>
    </message>
    <message>
        <source>Чей ход</source>
        <translation>A chi tocca</translation>
    </message>
    <message>
        <source>Очки для победы</source>
        <translation>Punti per vincere</translation>
    </message>
</context>
<context>
    <name>TParametersDialog</name>
    <message>
        <source>Параметры</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Масштаб:</source>
        <translation>&amp;Scala:</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>С&amp;корость компьютера:</source>
        <translation>&amp;Velocità del computer:</translation>
    </message>
    <message>
        <source>Скорость компьютера</source>
        <translation>Velocità del computer</translation>
    </message>
    <message>
        <source>Медленно</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Обычно</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Быстро</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Спрашивать перед «Сдаюсь!»</source>
        <translation>Chiedere prima di «Mi arrendo!»</translation>
    </message>
    <message>
        <source>Называть победителя</source>
        <translation>Annunciare il vincitore</translation>
    </message>
    <message>
        <source>Показывать каждый бросок</source>
        <translation>Mostrare ogni tiro</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Gioca contro il computer</translation>
    </message>
    <message>
        <source>&amp;Сила компьютера:</source>
        <translation>&amp;Livello del computer:</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Livello del computer</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amatore</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Окно в %1 не помещается на экране: будет %2.</source>
        <translation>Al %1 la finestra non entra nello schermo: sarà al %2.</translation>
    </message>
    <message>
        <source>Примечание к масштабу</source>
        <translation>Nota sulla scala</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>Тренировка</source>
        <translation>Allenamento</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Откуда позиция</source>
        <translation>Origine della posizione</translation>
    </message>
    <message>
        <source>Бросить</source>
        <translation>Tira</translation>
    </message>
    <message>
        <source>Передать</source>
        <translation>Passa la mano</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Позиции готовятся…</source>
        <translation>Preparazione delle posizioni…</translation>
    </message>
    <message>
        <source>Своих ошибок для тренировки пока нет: вот позиции, где неверный выбор стоит 2 % и больше.</source>
        <translation>Ancora nessun errore tuo su cui allenarti: ecco posizioni in cui la scelta sbagliata costa il 2% o più.</translation>
    </message>
    <message>
        <source>%1 : %2, за ход %3</source>
        <translation>%1 : %2, %3 nel turno</translation>
    </message>
    <message>
        <source>случайная позиция</source>
        <translation>posizione casuale</translation>
    </message>
    <message>
        <source>из партии %1</source>
        <translation>dalla partita del %1</translation>
    </message>
    <message>
        <source>Верно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Giusto. Tirare — %1%, passare la mano — %2%.</translation>
    </message>
    <message>
        <source>Неверно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Sbagliato. Tirare — %1%, passare la mano — %2%.</translation>
    </message>
    <message>
        <source>Осталось: %1. Верно: %2 из %3.</source>
        <translation>Rimaste: %1. Giuste: %2 su %3.</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message>
        <source>Разбор партии</source>
        <translation>Analisi della partita</translation>
    </message>
    <message>
        <source>&amp;Партия:</source>
        <translation>&amp;Partita:</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу после каждого хода; фон показывает, у кого кубик</source>
        <translation>Probabilità di vittoria del giocatore dopo ogni mossa; lo sfondo mostra chi aveva il dado</translation>
    </message>
    <message>
        <source>Решения</source>
        <translation>Decisioni</translation>
    </message>
    <message>
        <source>№</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Кто</source>
        <translation>Chi</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>За ход</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Mossa</translation>
    </message>
    <message>
        <source>Лучше</source>
        <translation>Meglio</translation>
    </message>
    <message>
        <source>Потеряно</source>
        <translation>Perdita</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Giudizio</translation>
    </message>
    <message>
        <source>Партия %1 (идёт)</source>
        <translation>Partita %1 (in corso)</translation>
    </message>
    <message>
        <source>Партия %1</source>
        <translation>Partita %1</translation>
    </message>
    <message>
        <source>бросить</source>
        <translation>tirare</translation>
    </message>
    <message>
        <source>передать</source>
        <translation>passare</translation>
    </message>
    <message>
        <source>сдаться</source>
        <translation>arrendersi</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>неточность</source>
        <translation>imprecisione</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Avversario</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1: %2, %3, потеряно %4 %, удача %5 %</source>
        <translation>%1: %2, %3, perdita %4%, fortuna %5%</translation>
    </message>
    <message numerus="yes">
        <source>решений %n</source>
        <translation>
            <numerusform>%n decisione</numerusform>
            <numerusform>%n decisioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>лучших %n</source>
        <translation>
            <numerusform>%n ottimale</numerusform>
            <numerusform>%n ottimali</numerusform>
        </translation>
    </message>
    <message>
        <source>Шанс Игрока: %1 %</source>
        <translation>Probabilità di vittoria del giocatore: %1%</translation>
    </message>
    <message>
        <source>Начало партии</source>
        <translation>Inizio della partita</translation>
    </message>
    <message>
        <source>Ход %1: %2, %3, %4, потеряно %5</source>
        <translation>Mossa %1: %2, %3, %4, perdita %5</translation>
    </message>
    <message>
        <source>Эту партию не показать: ее запись повреждена.</source>
        <translation>Questa partita non si può mostrare: la sua registrazione è danneggiata.</translation>
    </message>
    <message numerus="yes">
        <source>Эта партия шла до %n очков: ее не разобрать.</source>
        <translation>
            <numerusform>Questa partita era a %n punto: non si può analizzare.</numerusform>
            <numerusform>Questa partita era a %n punti: non si può analizzare.</numerusform>
        </translation>
    </message>
    <message>
        <source>Итог Игрока</source>
        <translation>Riepilogo del Giocatore</translation>
    </message>
    <message>
        <source>Итог Партнера</source>
        <translation>Riepilogo dell’Avversario</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Правила игры</source>
        <translation>Regole del gioco</translation>
    </message>
    <message>
        <source>&lt;p&gt;Игрок и Партнер по очереди бросают один кубик.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Бросок от 2 до 6 прибавляет очки к текущим очкам хода.&lt;/li&gt;
&lt;li&gt;Единица сжигает текущие очки, и кубик переходит к другой стороне.&lt;/li&gt;
&lt;li&gt;«Передать ход» добавляет текущие очки к суммарным и отдает кубик другой стороне.&lt;/li&gt;
&lt;li&gt;Кто первым наберет 120 очков, суммарных вместе с текущими, тот побеждает, и сразу начинается новая игра; кто бросает первым, решает кубик.&lt;/li&gt;
&lt;li&gt;«Сдаюсь!» отдает победу другой стороне; против компьютера сдается всегда человек.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Клавиши: Enter — бросить кубик, Esc — передать ход, Ctrl+N — новая игра, Ctrl+H — совет, Ctrl+M — партнер-компьютер, Ctrl+R — разбор партии, Ctrl+T — статистика, Ctrl+P — тренировка, Ctrl+G — стратегия, Ctrl+, — параметры, F1 — правила, Ctrl+Q — выход.&lt;/p&gt;
&lt;p&gt;«Совет» называет шанс на победу стороны, которая бросает, и лучший ход. Если включить «Партнер — компьютер», за Партнера играет компьютер с силой, выбранной в меню «Сила компьютера»: Новичок передает ход, набрав за ход 10 очков, Любитель — 20, и только Мастер играет наилучшим образом.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il giocatore e l’avversario tirano a turno un solo dado.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Un tiro da 2 a 6 si aggiunge ai punti del turno.&lt;/li&gt;
&lt;li&gt;Un 1 azzera i punti del turno, e il dado passa all’altra parte.&lt;/li&gt;
&lt;li&gt;«Passa la mano» aggiunge i punti del turno ai punti totali e dà il dado all’altra parte.&lt;/li&gt;
&lt;li&gt;Vince chi arriva per primo a 120 punti, sommando punti totali e punti del turno, e subito inizia una nuova partita; chi tira per primo lo decide il dado.&lt;/li&gt;
&lt;li&gt;«Mi arrendo!» dà la vittoria all’altra parte; contro il computer si arrende sempre la persona.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Tasti: Invio – tira il dado, Esc – passa la mano, Ctrl+N – nuova partita, Ctrl+H – suggerimento, Ctrl+M – gioca contro il computer, Ctrl+R – analisi della partita, Ctrl+T – statistiche, Ctrl+P – allenamento, Ctrl+G – strategia, Ctrl+, – impostazioni, F1 – regole, Ctrl+Q – esci.&lt;/p&gt;
&lt;p&gt;«Suggerimento» indica a chi tira la probabilità di vittoria e la mossa migliore. Con «Gioca contro il computer» attivo, il computer fa da avversario al livello scelto in «Livello del computer»: il Principiante passa la mano appena il turno vale 10 punti, l’Amatore a 20, e solo l’Esperto gioca in modo perfetto.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Партии</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Очистить историю…</source>
        <translation>Pulisci lo storico…</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Партий</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Побед Игрока</source>
        <translation>Vittorie giocatore</translation>
    </message>
    <message>
        <source>Побед Партнера</source>
        <translation>Vittorie avversario</translation>
    </message>
    <message>
        <source>Брошено</source>
        <translation>Abbandonate</translation>
    </message>
    <message>
        <source>Доля побед Игрока</source>
        <translation>% vittorie giocatore</translation>
    </message>
    <message>
        <source>Лучшая серия Игрока</source>
        <translation>Miglior serie giocatore</translation>
    </message>
    <message>
        <source>Потеряно за партию</source>
        <translation>Perdita per partita</translation>
    </message>
    <message>
        <source>Когда</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Два игрока</source>
        <translation>Due giocatori</translation>
    </message>
    <message>
        <source>Компьютер — Новичок</source>
        <translation>Computer – Principiante</translation>
    </message>
    <message>
        <source>Компьютер — Любитель</source>
        <translation>Computer – Amatore</translation>
    </message>
    <message>
        <source>Компьютер — Мастер</source>
        <translation>Computer – Esperto</translation>
    </message>
    <message>
        <source>брошена</source>
        <translation>abbandonata</translation>
    </message>
    <message>
        <source>победа Игрока</source>
        <translation>vince il giocatore</translation>
    </message>
    <message>
        <source>победа Партнера</source>
        <translation>vince l’avversario</translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <translation>%1% (%2–%3%)</translation>
    </message>
    <message>
        <source>История игр недоступна: %1</source>
        <translation>Lo storico delle partite non è disponibile: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Забыть все сыгранные партии? Вернуть их будет нельзя.</source>
        <translation>Dimenticare tutte le partite giocate? Non si potrà tornare indietro.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>сдался Партнер</source>
        <translation>si è arreso l’avversario</translation>
    </message>
    <message>
        <source>сдался Игрок</source>
        <translation>si è arreso il giocatore</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий не читаются (в файле неверные значения): они не показаны и не учтены.</source>
        <translation>
            <numerusform>%Ln partita è illeggibile (il file contiene valori impossibili): non è mostrata né contata.</numerusform>
            <numerusform>%Ln partite sono illeggibili (il file contiene valori impossibili): non sono mostrate né contate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Состояние истории игр</source>
        <translation>Stato dello storico delle partite</translation>
    </message>
    <message>
        <source>Партии, которые не читаются</source>
        <translation>Partite illeggibili</translation>
    </message>
</context>
<context>
    <name>TStrategyMapView</name>
    <message>
        <source>Передавать, набрав:</source>
        <translation>Passare la mano a:</translation>
    </message>
    <message>
        <source>до победы</source>
        <translation>fino alla vittoria</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Calcolo della strategia…</translation>
    </message>
    <message>
        <source>Свои очки</source>
        <translation>Punti propri</translation>
    </message>
    <message>
        <source>Очки соперника</source>
        <translation>Punti dell’avversario</translation>
    </message>
</context>
<context>
    <name>TStrategyWindow</name>
    <message>
        <source>Стратегия</source>
        <translation>Strategia</translation>
    </message>
    <message>
        <source>Карта стратегии</source>
        <translation>Mappa della strategia</translation>
    </message>
    <message>
        <source>По горизонтали свои очки, по вертикали очки соперника; цвет клетки — сколько набрать за ход, чтобы передать ход</source>
        <translation>In orizzontale i propri punti totali, in verticale quelli dell’avversario; il colore di una casella dice a quanti punti del turno passare la mano</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>&amp;Границы правила на карте</source>
        <translation>&amp;Confini della regola sulla mappa</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: бросать до победы; шанс на победу в начале хода %3 %</source>
        <translation>Propri %1, avversario %2: tirare fino alla vittoria; probabilità di vittoria a inizio turno %3%</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: передавать, набрав %3; шанс на победу в начале хода %4 %</source>
        <translation>Propri %1, avversario %2: passare la mano a %3; probabilità di vittoria a inizio turno %4%</translation>
    </message>
    <message>
        <source>; у самой цели снова бросать</source>
        <translation>; vicino al traguardo, tirare di nuovo</translation>
    </message>
    <message>
        <source>; набрав %1, снова бросать</source>
        <translation>; a %1, tirare di nuovo</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Calcolo della strategia…</translation>
    </message>
    <message numerus="yes">
        <source>Правило: пока у обоих меньше %n очков, передавайте, набрав за ход %2 + (очки соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно выигрывает %4 % партий, «передавать с %5» — %6 %.</source>
        <translation>
            <numerusform>Regola: finché entrambi hanno meno di %n punto, passa la mano quando il turno arriva a %2 + (punti dell’avversario − propri) / %3; poi tira fino alla vittoria. Contro il gioco perfetto vince il %4% delle partite, «passare la mano a %5» il %6%.</numerusform>
            <numerusform>Regola: finché entrambi hanno meno di %n punti, passa la mano quando il turno arriva a %2 + (punti dell’avversario − propri) / %3; poi tira fino alla vittoria. Contro il gioco perfetto vince il %4% delle partite, «passare la mano a %5» il %6%.</numerusform>
        </translation>
    </message>
</context>
</TS>
