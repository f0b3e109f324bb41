<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ru">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Об авторах</source>
        <translation>À propos des auteurs</translation>
    </message>
    <message>
        <source>Пляжный мяч</source>
        <translation>Ballon de plage</translation>
    </message>
    <message>
        <source>Игра в кости для двоих</source>
        <translation>Un jeu de dés pour deux</translation>
    </message>
    <message>
        <source>Zeradeza</source>
        <translation>Zeradeza</translation>
    </message>
    <message>
        <source>Авторы: команда Zeradeza</source>
        <translation>Auteurs&#xa0;: l’équipe Zeradeza</translation>
    </message>
    <message>
        <source>Написано на Linux, 2026 год</source>
        <translation>Écrit sous Linux, 2026</translation>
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
        <translation>%1&#x202f;%</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Игра в кости для двоих за одним компьютером.</source>
        <translation>Un jeu de dés pour deux joueurs sur un même ordinateur.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Справка: %1 --help</source>
        <translation>Aide&#xa0;: %1 --help</translation>
    </message>
    <message>
        <source>Параметры Qt, такие как -platform, -style, -geometry и -display, тоже действуют.</source>
        <translation>Les options de Qt, comme -platform, -style, -geometry et -display, fonctionnent aussi.</translation>
    </message>
    <message>
        <source>бросить кубик</source>
        <translation>lancer le dé</translation>
    </message>
    <message>
        <source>передать ход</source>
        <translation>passer la main</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>nouvelle partie</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>совет</source>
        <translation>conseil</translation>
    </message>
    <message>
        <source>Партнер — компьютер: за Партнера ходит компьютер</source>
        <translation>jouer contre l’ordinateur (oui/non)</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>règles du jeu</translation>
    </message>
    <message>
        <source>Клавиши:</source>
        <translation>Touches&#xa0;:</translation>
    </message>
    <message>
        <source>Картинки кубика, Pictures/0.jpg … Pictures/6.jpg, берутся из папки Pictures
текущей папки, а если её там нет — из первой из этих папок, где она есть:</source>
        <translation>Les images du dé, Pictures/0.jpg … Pictures/6.jpg, sont lues dans le dossier Pictures
du dossier courant ou, s’il n’y est pas, dans le premier de ces dossiers qui l’a&#xa0;:</translation>
    </message>
    <message>
        <source>разбор партии</source>
        <translation>analyse de la partie</translation>
    </message>
    <message>
        <source>статистика</source>
        <translation>statistiques</translation>
    </message>
    <message>
        <source>тренировка</source>
        <translation>entraînement</translation>
    </message>
    <message>
        <source>стратегия</source>
        <translation>stratégie</translation>
    </message>
    <message>
        <source>параметры</source>
        <translation>paramètres</translation>
    </message>
</context>
<context>
    <name>TComputerLabel</name>
    <message>
        <source>Компьютер</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <translation>Ordinateur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TGameEnd</name>
    <message>
        <source>Игрок сдался. Новая Игра!</source>
        <translation>Le joueur abandonne. Nouvelle partie&#x202f;!</translation>
    </message>
    <message>
        <source>Партнер сдался. Новая Игра!</source>
        <translation>L’adversaire abandonne. Nouvelle partie&#x202f;!</translation>
    </message>
    <message>
        <source>Победил Игрок, %L1 : %L2. Новая Игра!</source>
        <translation>Le joueur gagne, %L1 : %L2. Nouvelle partie&#x202f;!</translation>
    </message>
    <message>
        <source>Победил Партнер, %L1 : %L2. Новая Игра!</source>
        <translation>L’adversaire gagne, %L1 : %L2. Nouvelle partie&#x202f;!</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>Файл истории игр «%1» занят другой программой.</source>
        <translation>Le fichier d’historique des parties «&#xa0;%1&#xa0;» est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>На диске не хватает места для истории игр «%1».</source>
        <translation>Pas assez d’espace sur le disque pour l’historique des parties «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» нельзя изменить.</source>
        <translation>Le fichier d’historique des parties «&#xa0;%1&#xa0;» ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не открывается.</source>
        <translation>Impossible d’ouvrir le fichier d’historique des parties «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть или записать.</source>
        <translation>Impossible de lire ou d’écrire le fichier d’historique des parties «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Ошибка в файле истории игр «%1»: %2</source>
        <translation>Erreur dans le fichier d’historique des parties «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» можно только читать: новые партии в нём не сохраняются.</source>
        <translation>Le fichier d’historique des parties «&#xa0;%1&#xa0;» est en lecture seule&#xa0;: les nouvelles parties n’y sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» записан более новой версией игры: партии этого запуска в нём не сохраняются.</source>
        <translation>Le fichier d’historique des parties «&#xa0;%1&#xa0;» a été écrit par une version plus récente du jeu&#xa0;: les parties de cette session n’y sont pas enregistrées.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится не файл.</source>
        <translation>Autre chose qu’un fichier occupe la place du fichier d’historique des parties «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится папка.</source>
        <translation>Un dossier occupe la place du fichier d’historique des parties «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Нет драйвера SQLite для Qt: история игр не ведётся.</source>
        <translation>Qt n’a pas de pilote SQLite&#xa0;: l’historique des parties n’est pas enregistré.</translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1» для истории игр.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;» pour l’historique des parties.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» повреждён, и отложить его не удалось (%2); он оставлен как был.</source>
        <translation>Le fichier d’historique des parties «&#xa0;%1&#xa0;» est endommagé et n’a pas pu être mis de côté (%2)&#x202f;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Файл истории игр оказался повреждён. Он сохранён как «%1», а история начата заново.</source>
        <translation>Le fichier d’historique des parties était endommagé. Il a été conservé sous le nom «&#xa0;%1&#xa0;», et un nouvel historique a commencé.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» снова оказался повреждён.</source>
        <translation>Le fichier d’historique des parties «&#xa0;%1&#xa0;» est de nouveau endommagé.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть.</source>
        <translation>Impossible de lire le fichier d’historique des parties «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Партий из файла истории прежней версии, которые не читаются, не перенесено: %1. Файл, каким он был, сохранён как «%2».</source>
        <translation>Parties illisibles du fichier d’historique d’une version précédente, non reprises&#xa0;: %1. Le fichier tel qu’il était a été conservé sous le nom «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TKeepWarning</name>
    <message>
        <source>Партия не сохранена в истории игр. %1 Игра продолжается.</source>
        <translation>La partie n’a pas été enregistrée dans l’historique des parties. %1 Le jeu continue.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий этого запуска не сохранено в истории игр.</source>
        <translation>
            <numerusform>%Ln partie de cette session n’a pas été enregistrée dans l’historique.</numerusform>
            <numerusform>%Ln parties de cette session n’ont pas été enregistrées dans l’historique.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLossChart</name>
    <message>
        <source>График потерь</source>
        <translation>Graphique des pertes</translation>
    </message>
    <message>
        <source>Нет разобранных партий против компьютера.</source>
        <translation>Aucune partie analysée contre l’ordinateur.</translation>
    </message>
    <message>
        <source>раньше</source>
        <translation>plus anciennes</translation>
    </message>
    <message>
        <source>позже</source>
        <translation>plus récentes</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message numerus="yes">
        <source>Партий: %1. Потеряно в последней: %2 %, в среднем за %n последних партий: %4 %.</source>
        <translation>
            <numerusform>Parties&#xa0;: %1. Perte lors de la dernière&#xa0;: %2&#x202f;%, en moyenne sur %n partie&#xa0;: %4&#x202f;%.</numerusform>
            <numerusform>Parties&#xa0;: %1. Perte lors de la dernière&#xa0;: %2&#x202f;%, en moyenne sur les %n dernières parties&#xa0;: %4&#x202f;%.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Потеряно Игроком за партию против компьютера; линия — среднее за %n партий</source>
        <translation>
            <numerusform>Perte du joueur par partie contre l’ordinateur&#x202f;; la ligne donne la moyenne sur %n partie</numerusform>
            <numerusform>Perte du joueur par partie contre l’ordinateur&#x202f;; la ligne donne la moyenne sur %n parties</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Игрок</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Суммарные очки:</source>
        <translation>Score total&#xa0;:</translation>
    </message>
    <message>
        <source>Текущие очки:</source>
        <translation>Points du tour&#xa0;:</translation>
    </message>
    <message>
        <source>Число побед:</source>
        <translation>Victoires&#xa0;:</translation>
    </message>
    <message>
        <source>Игрок: Текущие очки</source>
        <translation>Joueur&#xa0;: points du tour</translation>
    </message>
    <message>
        <source>Игрок: Суммарные очки</source>
        <translation>Joueur&#xa0;: score total</translation>
    </message>
    <message>
        <source>Игрок: Число побед</source>
        <translation>Joueur&#xa0;: victoires</translation>
    </message>
    <message>
        <source>Передать ход</source>
        <translation>Passer la main</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>Партнер: Текущие очки</source>
        <translation>Adversaire&#xa0;: points du tour</translation>
    </message>
    <message>
        <source>Партнер: Суммарные очки</source>
        <translation>Adversaire&#xa0;: score total</translation>
    </message>
    <message>
        <source>Партнер: Число побед</source>
        <translation>Adversaire&#xa0;: victoires</translation>
    </message>
    <message>
        <source>Кубик</source>
        <translation>Dé</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Табло</source>
        <translation>Tableau d’affichage</translation>
    </message>
    <message>
        <source>Счет:  0 : 0</source>
        <translation>Score&#xa0;:  0 : 0</translation>
    </message>
    <message>
        <source>Бросает: Партнер</source>
        <translation>Lance&#xa0;: adversaire</translation>
    </message>
    <message>
        <source>Игра: </source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Партия до 100</source>
        <translation>Partie en 100</translation>
    </message>
    <message>
        <source>Сдаюсь!</source>
        <translation>J’abandonne&#x202f;!</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Ход</source>
        <translation>&amp;Tour</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Новая Игра</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Бросить кубик</source>
        <translation>Lancer le dé</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Jouer contre l’ordinateur</translation>
    </message>
    <message>
        <source>Совет</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>À propos de Zeradeza...</translation>
    </message>
    <message>
        <source>Не могу создать объект под изображение кубика!</source>
        <translation>Impossible de créer l’objet de l’image du dé&#x202f;!</translation>
    </message>
    <message>
        <source>Новая Игра!</source>
        <translation>Nouvelle partie&#x202f;!</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл &quot; 0.jpg! &quot; </source>
        <translation>Image du dé introuvable - fichier &quot; 0.jpg! &quot; </translation>
    </message>
    <message>
        <source>Бросает Игрок</source>
        <translation>Le joueur lance</translation>
    </message>
    <message>
        <source>Бросает Партнер</source>
        <translation>L’adversaire lance</translation>
    </message>
    <message>
        <source>Счет  %1 : %2</source>
        <translation>Score  %1 : %2</translation>
    </message>
    <message>
        <source>Партия до %1</source>
        <translation>Partie en %1</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл %1</source>
        <translation>Image du dé introuvable - fichier %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Кубик: %1</source>
        <translation>Dé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Analyse de la partie</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Niveau de l’ordinateur</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: бросать.</source>
        <translation>Chances de gagner de l’adversaire&#xa0;: %L1&#x202f;%. Conseil&#xa0;: lancer.</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: передать ход.</source>
        <translation>Chances de gagner de l’adversaire&#xa0;: %L1&#x202f;%. Conseil&#xa0;: passer la main.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: бросать.</source>
        <translation>Chances de gagner du joueur&#xa0;: %L1&#x202f;%. Conseil&#xa0;: lancer.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: передать ход.</source>
        <translation>Chances de gagner du joueur&#xa0;: %L1&#x202f;%. Conseil&#xa0;: passer la main.</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Стратегия</source>
        <translation>Stratégie</translation>
    </message>
    <message>
        <source>Параметры…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Сдаться и отдать партию?</source>
        <translation>Abandonner et donner la partie&#x202f;?</translation>
    </message>
    <message>
        <source>Номер игры</source>
        <translation>Numéro de la partie</translation>
    </message>
    <message>
        <source>Счет побед</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Чей ход</source>
        <translation>À qui de jouer</translation>
    </message>
    <message>
        <source>Очки для победы</source>
        <translation>Points pour gagner</translation>
    </message>
</context>
<context>
    <name>TParametersDialog</name>
    <message>
        <source>Параметры</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Масштаб:</source>
        <translation>É&amp;chelle&#xa0;:</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>С&amp;корость компьютера:</source>
        <translation>&amp;Vitesse de l’ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Скорость компьютера</source>
        <translation>Vitesse de l’ordinateur</translation>
    </message>
    <message>
        <source>Медленно</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Обычно</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Быстро</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Спрашивать перед «Сдаюсь!»</source>
        <translation>Demander avant «&#xa0;J’abandonne&#x202f;!&#xa0;»</translation>
    </message>
    <message>
        <source>Называть победителя</source>
        <translation>Annoncer le gagnant</translation>
    </message>
    <message>
        <source>Показывать каждый бросок</source>
        <translation>Montrer chaque lancer</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Jouer contre l’ordinateur</translation>
    </message>
    <message>
        <source>&amp;Сила компьютера:</source>
        <translation>&amp;Niveau de l’ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Niveau de l’ordinateur</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Окно в %1 не помещается на экране: будет %2.</source>
        <translation>À %1, la fenêtre ne tient pas sur l’écran&#xa0;: elle sera à %2.</translation>
    </message>
    <message>
        <source>Примечание к масштабу</source>
        <translation>Remarque sur l’échelle</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>Тренировка</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Откуда позиция</source>
        <translation>Origine de la position</translation>
    </message>
    <message>
        <source>Бросить</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Передать</source>
        <translation>Passer la main</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Позиции готовятся…</source>
        <translation>Préparation des positions…</translation>
    </message>
    <message>
        <source>Своих ошибок для тренировки пока нет: вот позиции, где неверный выбор стоит 2 % и больше.</source>
        <translation>Pas encore d’erreurs à vous pour vous entraîner&#xa0;: voici des positions où le mauvais choix coûte 2&#x202f;% ou plus.</translation>
    </message>
    <message>
        <source>%1 : %2, за ход %3</source>
        <translation>%1 : %2, %3 points du tour</translation>
    </message>
    <message>
        <source>случайная позиция</source>
        <translation>position au hasard</translation>
    </message>
    <message>
        <source>из партии %1</source>
        <translation>de la partie du %1</translation>
    </message>
    <message>
        <source>Верно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Juste. Lancer — %1&#x202f;%, passer la main — %2&#x202f;%.</translation>
    </message>
    <message>
        <source>Неверно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Faux. Lancer — %1&#x202f;%, passer la main — %2&#x202f;%.</translation>
    </message>
    <message>
        <source>Осталось: %1. Верно: %2 из %3.</source>
        <translation>Restantes&#xa0;: %1. Justes&#xa0;: %2 sur %3.</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message>
        <source>Разбор партии</source>
        <translation>Analyse de la partie</translation>
    </message>
    <message>
        <source>&amp;Партия:</source>
        <translation>&amp;Partie&#xa0;:</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу после каждого хода; фон показывает, у кого кубик</source>
        <translation>Chances de gagner du joueur après chaque décision&#x202f;; le fond montre qui avait le dé</translation>
    </message>
    <message>
        <source>Решения</source>
        <translation>Décisions</translation>
    </message>
    <message>
        <source>№</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Кто</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>За ход</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Лучше</source>
        <translation>Mieux</translation>
    </message>
    <message>
        <source>Потеряно</source>
        <translation>Perte</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Партия %1 (идёт)</source>
        <translation>Partie %1 (en cours)</translation>
    </message>
    <message>
        <source>Партия %1</source>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>бросить</source>
        <translation>lancer</translation>
    </message>
    <message>
        <source>передать</source>
        <translation>passer</translation>
    </message>
    <message>
        <source>сдаться</source>
        <translation>abandonner</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>неточность</source>
        <translation>imprécision</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>%1: %2, %3, потеряно %4 %, удача %5 %</source>
        <translation>%1&#xa0;: %2, %3, perte %4&#x202f;%, chance %5&#x202f;%</translation>
    </message>
    <message numerus="yes">
        <source>решений %n</source>
        <translation>
            <numerusform>%n décision</numerusform>
            <numerusform>%n décisions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>лучших %n</source>
        <translation>
            <numerusform>%n optimale</numerusform>
            <numerusform>%n optimales</numerusform>
        </translation>
    </message>
    <message>
        <source>Шанс Игрока: %1 %</source>
        <translation>Chances de gagner du joueur&#xa0;: %1&#x202f;%</translation>
    </message>
    <message>
        <source>Начало партии</source>
        <translation>Début de la partie</translation>
    </message>
    <message>
        <source>Ход %1: %2, %3, %4, потеряно %5</source>
        <translation>Décision %1&#xa0;: %2, %3, %4, perte %5</translation>
    </message>
    <message>
        <source>Эту партию не показать: ее запись повреждена.</source>
        <translation>Impossible d’afficher cette partie&#xa0;: son enregistrement est endommagé.</translation>
    </message>
    <message numerus="yes">
        <source>Эта партия шла до %n очков: ее не разобрать.</source>
        <translation>
            <numerusform>Cette partie se jouait en %n point&#xa0;: impossible de l’analyser.</numerusform>
            <numerusform>Cette partie se jouait en %n points&#xa0;: impossible de l’analyser.</numerusform>
        </translation>
    </message>
    <message>
        <source>Итог Игрока</source>
        <translation>Bilan du Joueur</translation>
    </message>
    <message>
        <source>Итог Партнера</source>
        <translation>Bilan de l’Adversaire</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Правила игры</source>
        <translation>Règles du jeu</translation>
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
        <translation>&lt;p&gt;Le joueur et l’adversaire lancent un seul dé, chacun à son tour.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Un lancer de 2 à 6 s’ajoute aux points du tour.&lt;/li&gt;
&lt;li&gt;Un 1 fait perdre les points du tour, et le dé passe à l’autre camp.&lt;/li&gt;
&lt;li&gt;«&#xa0;Passer la main&#xa0;» ajoute les points du tour au score total et donne le dé à l’autre camp.&lt;/li&gt;
&lt;li&gt;Le premier qui atteint 120 points, score total et points du tour compris, gagne, et une nouvelle partie commence aussitôt&#x202f;; le dé désigne qui lance en premier.&lt;/li&gt;
&lt;li&gt;«&#xa0;J’abandonne&#x202f;!&#xa0;» donne la victoire à l’autre camp&#x202f;; contre l’ordinateur, c’est toujours l’humain qui abandonne.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Touches&#xa0;: Entrée – lancer le dé, Échap – passer la main, Ctrl+N – nouvelle partie, Ctrl+H – conseil, Ctrl+M – jouer contre l’ordinateur, Ctrl+R – analyse de la partie, Ctrl+T – statistiques, Ctrl+P – entraînement, Ctrl+G – stratégie, Ctrl+, – paramètres, F1 – règles, Ctrl+Q – quitter.&lt;/p&gt;
&lt;p&gt;«&#xa0;Conseil&#xa0;» donne au camp qui lance ses chances de gagner et le meilleur coup. Avec «&#xa0;Jouer contre l’ordinateur&#xa0;», l’ordinateur joue l’adversaire au niveau choisi dans «&#xa0;Niveau de l’ordinateur&#xa0;»&#xa0;: le Débutant passe la main dès que son tour vaut 10 points, l’Amateur à 20, et seul l’Expert joue parfaitement.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Партии</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Очистить историю…</source>
        <translation>Effacer l’historique…</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Партий</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Побед Игрока</source>
        <translation>Victoires joueur</translation>
    </message>
    <message>
        <source>Побед Партнера</source>
        <translation>Victoires adversaire</translation>
    </message>
    <message>
        <source>Брошено</source>
        <translation>Interrompues</translation>
    </message>
    <message>
        <source>Доля побед Игрока</source>
        <translation>Taux de victoire joueur</translation>
    </message>
    <message>
        <source>Лучшая серия Игрока</source>
        <translation>Meilleure série joueur</translation>
    </message>
    <message>
        <source>Потеряно за партию</source>
        <translation>Perte par partie</translation>
    </message>
    <message>
        <source>Когда</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Два игрока</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>Компьютер — Новичок</source>
        <translation>Ordinateur – Débutant</translation>
    </message>
    <message>
        <source>Компьютер — Любитель</source>
        <translation>Ordinateur – Amateur</translation>
    </message>
    <message>
        <source>Компьютер — Мастер</source>
        <translation>Ordinateur – Expert</translation>
    </message>
    <message>
        <source>брошена</source>
        <translation>interrompue</translation>
    </message>
    <message>
        <source>победа Игрока</source>
        <translation>victoire du joueur</translation>
    </message>
    <message>
        <source>победа Партнера</source>
        <translation>victoire de l’adversaire</translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <translation>%1&#x202f;% (%2–%3&#x202f;%)</translation>
    </message>
    <message>
        <source>История игр недоступна: %1</source>
        <translation>L’historique des parties est indisponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Забыть все сыгранные партии? Вернуть их будет нельзя.</source>
        <translation>Oublier toutes les parties jouées&#x202f;? Impossible de revenir en arrière.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>сдался Партнер</source>
        <translation>l’adversaire a abandonné</translation>
    </message>
    <message>
        <source>сдался Игрок</source>
        <translation>le joueur a abandonné</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий не читаются (в файле неверные значения): они не показаны и не учтены.</source>
        <translation>
            <numerusform>%Ln partie est illisible (le fichier contient des valeurs impossibles)&#xa0;: elle n’est ni affichée ni comptée.</numerusform>
            <numerusform>%Ln parties sont illisibles (le fichier contient des valeurs impossibles)&#xa0;: elles ne sont ni affichées ni comptées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Состояние истории игр</source>
        <translation>État de l’historique des parties</translation>
    </message>
    <message>
        <source>Партии, которые не читаются</source>
        <translation>Parties illisibles</translation>
    </message>
</context>
<context>
    <name>TStrategyMapView</name>
    <message>
        <source>Передавать, набрав:</source>
        <translation>Passer la main à :</translation>
    </message>
    <message>
        <source>до победы</source>
        <translation>jusqu’à la victoire</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Calcul de la stratégie…</translation>
    </message>
    <message>
        <source>Свои очки</source>
        <translation>Mon score</translation>
    </message>
    <message>
        <source>Очки соперника</source>
        <translation>Score de l’adversaire</translation>
    </message>
</context>
<context>
    <name>TStrategyWindow</name>
    <message>
        <source>Стратегия</source>
        <translation>Stratégie</translation>
    </message>
    <message>
        <source>Карта стратегии</source>
        <translation>Carte de la stratégie</translation>
    </message>
    <message>
        <source>По горизонтали свои очки, по вертикали очки соперника; цвет клетки — сколько набрать за ход, чтобы передать ход</source>
        <translation>En largeur, son score total ; en hauteur, celui de l’adversaire ; la couleur d’une case dit à combien de points du tour passer la main</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>&amp;Границы правила на карте</source>
        <translation>&amp;Limites de la règle sur la carte</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: бросать до победы; шанс на победу в начале хода %3 %</source>
        <translation>Vous %1, adversaire %2&#xa0;: lancer jusqu’à la victoire ; chances de gagner en début de tour %3&#x202f;%</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: передавать, набрав %3; шанс на победу в начале хода %4 %</source>
        <translation>Vous %1, adversaire %2&#xa0;: passer la main à %3 ; chances de gagner en début de tour %4&#x202f;%</translation>
    </message>
    <message>
        <source>; у самой цели снова бросать</source>
        <translation>&#xa0;; près du but, relancer</translation>
    </message>
    <message>
        <source>; набрав %1, снова бросать</source>
        <translation>&#xa0;; à %1, relancer</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Calcul de la stratégie…</translation>
    </message>
    <message numerus="yes">
        <source>Правило: пока у обоих меньше %n очков, передавайте, набрав за ход %2 + (очки соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно выигрывает %4 % партий, «передавать с %5» — %6 %.</source>
        <translation>
            <numerusform>Règle&#xa0;: tant que les deux ont moins de %n point, passez la main dès que le tour atteint %2 + (points de l’adversaire − les vôtres) / %3&#xa0;; ensuite lancez jusqu’à la victoire. Contre un jeu parfait, elle gagne %4&#x202f;% des parties, «&#xa0;passer la main à %5&#xa0;» %6&#x202f;%.</numerusform>
            <numerusform>Règle&#xa0;: tant que les deux ont moins de %n points, passez la main dès que le tour atteint %2 + (points de l’adversaire − les vôtres) / %3&#xa0;; ensuite lancez jusqu’à la victoire. Contre un jeu parfait, elle gagne %4&#x202f;% des parties, «&#xa0;passer la main à %5&#xa0;» %6&#x202f;%.</numerusform>
        </translation>
    </message>
</context>
</TS>
