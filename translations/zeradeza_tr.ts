<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="ru">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Об авторах</source>
        <translation>Yazarlar hakkında</translation>
    </message>
    <message>
        <source>Пляжный мяч</source>
        <translation>Plaj topu</translation>
    </message>
    <message>
        <source>Игра в кости для двоих</source>
        <translation>İki kişilik zar oyunu</translation>
    </message>
    <message>
        <source>Zeradeza</source>
        <translation>Zeradeza</translation>
    </message>
    <message>
        <source>Авторы: команда Zeradeza</source>
        <translation>Yazarlar: Zeradeza ekibi</translation>
    </message>
    <message>
        <source>Написано на Linux, 2026 год</source>
        <translation>Linux’ta yazıldı, 2026</translation>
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
        <translation>%%1</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Bu yardımı göster ve çık.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Sürümü göster ve çık.</translation>
    </message>
    <message>
        <source>Игра в кости для двоих за одним компьютером.</source>
        <translation>Tek bilgisayarda iki kişilik zar oyunu.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>Fazladan argüman: “%1”.</translation>
    </message>
    <message>
        <source>Справка: %1 --help</source>
        <translation>Yardım: %1 --help</translation>
    </message>
    <message>
        <source>Параметры Qt, такие как -platform, -style, -geometry и -display, тоже действуют.</source>
        <translation>-platform, -style, -geometry ve -display gibi Qt seçenekleri de çalışır.</translation>
    </message>
    <message>
        <source>бросить кубик</source>
        <translation>zar at</translation>
    </message>
    <message>
        <source>передать ход</source>
        <translation>sırayı devret</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>yeni oyun</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>çıkış</translation>
    </message>
    <message>
        <source>совет</source>
        <translation>ipucu</translation>
    </message>
    <message>
        <source>Партнер — компьютер: за Партнера ходит компьютер</source>
        <translation>Rakip bilgisayar: Rakip olarak bilgisayar oynar</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>oyun kuralları</translation>
    </message>
    <message>
        <source>Клавиши:</source>
        <translation>Tuşlar:</translation>
    </message>
    <message>
        <source>Картинки кубика, Pictures/0.jpg … Pictures/6.jpg, берутся из папки Pictures
текущей папки, а если её там нет — из первой из этих папок, где она есть:</source>
        <translation>Zar resimleri (Pictures/0.jpg … Pictures/6.jpg) geçerli klasördeki Pictures klasöründen,
orada yoksa aşağıdaki klasörlerden Pictures klasörü olan ilkinden okunur:</translation>
    </message>
    <message>
        <source>разбор партии</source>
        <translation>oyun analizi</translation>
    </message>
    <message>
        <source>статистика</source>
        <translation>istatistikler</translation>
    </message>
    <message>
        <source>тренировка</source>
        <translation>alıştırma</translation>
    </message>
    <message>
        <source>стратегия</source>
        <translation>strateji</translation>
    </message>
    <message>
        <source>параметры</source>
        <translation>ayarlar</translation>
    </message>
</context>
<context>
    <name>TComputerLabel</name>
    <message>
        <source>Компьютер</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <translation>Bilgisayar: %1</translation>
    </message>
</context>
<context>
    <name>TGameEnd</name>
    <message>
        <source>Игрок сдался. Новая Игра!</source>
        <translation>Oyuncu pes etti. Yeni oyun!</translation>
    </message>
    <message>
        <source>Партнер сдался. Новая Игра!</source>
        <translation>Rakip pes etti. Yeni oyun!</translation>
    </message>
    <message>
        <source>Победил Игрок, %L1 : %L2. Новая Игра!</source>
        <translation>Oyuncu kazandı, %L1 : %L2. Yeni oyun!</translation>
    </message>
    <message>
        <source>Победил Партнер, %L1 : %L2. Новая Игра!</source>
        <translation>Rakip kazandı, %L1 : %L2. Yeni oyun!</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>Файл истории игр «%1» занят другой программой.</source>
        <translation>Oyun geçmişi dosyası “%1” başka bir program tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>На диске не хватает места для истории игр «%1».</source>
        <translation>Diskte oyun geçmişi “%1” için yeterli yer yok.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» нельзя изменить.</source>
        <translation>Oyun geçmişi dosyası “%1” değiştirilemiyor.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не открывается.</source>
        <translation>Oyun geçmişi dosyası “%1” açılamıyor.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть или записать.</source>
        <translation>Oyun geçmişi dosyası “%1” okunamadı veya yazılamadı.</translation>
    </message>
    <message>
        <source>Ошибка в файле истории игр «%1»: %2</source>
        <translation>Oyun geçmişi dosyasında hata (“%1”): %2</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» можно только читать: новые партии в нём не сохраняются.</source>
        <translation>Oyun geçmişi dosyası “%1” yalnızca okunabilir: yeni oyunlar buna kaydedilmiyor.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» записан более новой версией игры: партии этого запуска в нём не сохраняются.</source>
        <translation>Oyun geçmişi dosyası “%1” oyunun daha yeni bir sürümü tarafından yazılmış: bu çalıştırmanın oyunları buna kaydedilmiyor.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится не файл.</source>
        <translation>Oyun geçmişi dosyası “%1” yerinde dosya olmayan bir şey var.</translation>
    </message>
    <message>
        <source>На месте файла истории игр «%1» находится папка.</source>
        <translation>Oyun geçmişi dosyası “%1” yerine bir klasör var.</translation>
    </message>
    <message>
        <source>Нет драйвера SQLite для Qt: история игр не ведётся.</source>
        <translation>Qt için SQLite sürücüsü yok: oyun geçmişi tutulmuyor.</translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1» для истории игр.</source>
        <translation>Oyun geçmişi için “%1” klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» повреждён, и отложить его не удалось (%2); он оставлен как был.</source>
        <translation>Oyun geçmişi dosyası “%1” bozuk ve kenara alınamadı (%2); olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>Файл истории игр оказался повреждён. Он сохранён как «%1», а история начата заново.</source>
        <translation>Oyun geçmişi dosyası bozuktu. “%1” adıyla saklandı ve geçmiş yeniden başlatıldı.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» снова оказался повреждён.</source>
        <translation>Oyun geçmişi dosyası “%1” yine bozuk çıktı.</translation>
    </message>
    <message>
        <source>Файл истории игр «%1» не удалось прочесть.</source>
        <translation>Oyun geçmişi dosyası “%1” okunamadı.</translation>
    </message>
    <message>
        <source>Партий из файла истории прежней версии, которые не читаются, не перенесено: %1. Файл, каким он был, сохранён как «%2».</source>
        <translation>Önceki sürümün geçmiş dosyasından okunamayan ve aktarılmayan oyunlar: %1. Dosyanın önceki hâli “%2” adıyla saklandı.</translation>
    </message>
</context>
<context>
    <name>TKeepWarning</name>
    <message>
        <source>Партия не сохранена в истории игр. %1 Игра продолжается.</source>
        <translation>Oyun, oyun geçmişine kaydedilmedi. %1 Oyun sürüyor.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий этого запуска не сохранено в истории игр.</source>
        <translation>
            <numerusform>Bu çalıştırmada %Ln oyun oyun geçmişine kaydedilmedi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLossChart</name>
    <message>
        <source>График потерь</source>
        <translation>Kayıp grafiği</translation>
    </message>
    <message>
        <source>Нет разобранных партий против компьютера.</source>
        <translation>Bilgisayara karşı analiz edilmiş oyun yok.</translation>
    </message>
    <message>
        <source>раньше</source>
        <translation>eski</translation>
    </message>
    <message>
        <source>позже</source>
        <translation>yeni</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message numerus="yes">
        <source>Партий: %1. Потеряно в последней: %2 %, в среднем за %n последних партий: %4 %.</source>
        <translation>
            <numerusform>Oyun sayısı: %1. Son oyundaki kayıp: %%2, son %n oyunun ortalaması: %%4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Потеряно Игроком за партию против компьютера; линия — среднее за %n партий</source>
        <translation>
            <numerusform>Bilgisayara karşı oyun başına kayıp (Oyuncu); çizgi: %n oyunluk ortalama</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Игрок</source>
        <translation>Oyuncu</translation>
    </message>
    <message>
        <source>Суммарные очки:</source>
        <translation>Toplam puan:</translation>
    </message>
    <message>
        <source>Текущие очки:</source>
        <translation>Tur puanı:</translation>
    </message>
    <message>
        <source>Число побед:</source>
        <translation>Galibiyet:</translation>
    </message>
    <message>
        <source>Игрок: Текущие очки</source>
        <translation>Oyuncu: tur puanı</translation>
    </message>
    <message>
        <source>Игрок: Суммарные очки</source>
        <translation>Oyuncu: toplam puan</translation>
    </message>
    <message>
        <source>Игрок: Число побед</source>
        <translation>Oyuncu: galibiyet</translation>
    </message>
    <message>
        <source>Передать ход</source>
        <translation>Sırayı devret</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Zar at</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Rakip</translation>
    </message>
    <message>
        <source>Партнер: Текущие очки</source>
        <translation>Rakip: tur puanı</translation>
    </message>
    <message>
        <source>Партнер: Суммарные очки</source>
        <translation>Rakip: toplam puan</translation>
    </message>
    <message>
        <source>Партнер: Число побед</source>
        <translation>Rakip: galibiyet</translation>
    </message>
    <message>
        <source>Кубик</source>
        <translation>Zar</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>Yeni oyun</translation>
    </message>
    <message>
        <source>Табло</source>
        <translation>Skor tablosu</translation>
    </message>
    <message>
        <source>Счет:  0 : 0</source>
        <translation>Skor:  0 : 0</translation>
    </message>
    <message>
        <source>Бросает: Партнер</source>
        <translation>Sıra: Rakip</translation>
    </message>
    <message>
        <source>Игра: </source>
        <translation>Oyun: </translation>
    </message>
    <message>
        <source>Партия до 100</source>
        <translation>Hedef: 100</translation>
    </message>
    <message>
        <source>Сдаюсь!</source>
        <translation>Pes!</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>&amp;Ход</source>
        <translation>&amp;Hamle</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Новая Игра</source>
        <translation>Yeni oyun</translation>
    </message>
    <message>
        <source>Бросить кубик</source>
        <translation>Zar at</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Hakkında...</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Rakip bilgisayar</translation>
    </message>
    <message>
        <source>Совет</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Oyun kuralları</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>Zeradeza hakkında...</translation>
    </message>
    <message>
        <source>Не могу создать объект под изображение кубика!</source>
        <translation>Zar resmi için nesne oluşturulamıyor!</translation>
    </message>
    <message>
        <source>Новая Игра!</source>
        <translation>Yeni oyun!</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл &quot; 0.jpg! &quot; </source>
        <translation>Zar resmi bulunamıyor - dosya &quot; 0.jpg! &quot; </translation>
    </message>
    <message>
        <source>Бросает Игрок</source>
        <translation>Sıra: Oyuncu</translation>
    </message>
    <message>
        <source>Бросает Партнер</source>
        <translation>Sıra: Rakip</translation>
    </message>
    <message>
        <source>Счет  %1 : %2</source>
        <translation>Skor  %1 : %2</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>Партия до %1</source>
        <translation>Hedef: %1</translation>
    </message>
    <message>
        <source>Не могу найти изображение кубика - файл %1</source>
        <translation>Zar resmi bulunamıyor - dosya %1</translation>
    </message>
    <message>
        <source>Кубик: %1</source>
        <translation>Zar: %1</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Oyun analizi</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Bilgisayar seviyesi</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Acemi</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amatör</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Usta</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: бросать.</source>
        <translation>Rakibin kazanma şansı: %%L1. İpucu: zar at.</translation>
    </message>
    <message>
        <source>Шанс Партнера на победу: %L1 %. Совет: передать ход.</source>
        <translation>Rakibin kazanma şansı: %%L1. İpucu: sırayı devret.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: бросать.</source>
        <translation>Oyuncunun kazanma şansı: %%L1. İpucu: zar at.</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу: %L1 %. Совет: передать ход.</source>
        <translation>Oyuncunun kazanma şansı: %%L1. İpucu: sırayı devret.</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Alıştırma</translation>
    </message>
    <message>
        <source>Стратегия</source>
        <translation>Strateji</translation>
    </message>
    <message>
        <source>Параметры…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Сдаться и отдать партию?</source>
        <translation>Pes edip oyunu rakibe bırakmak mı?</translation>
    </message>
    <message>
        <source>Номер игры</source>
        <translation>Oyun numarası</translation>
    </message>
    <message>
        <source>Счет побед</source>
        <translation>Galibiyetler</translation>
    </message>
    <message>
        <source>Чей ход</source>
        <translation>Sıra kimde</translation>
    </message>
    <message>
        <source>Очки для победы</source>
        <translation>Kazanmak için gereken puan</translation>
    </message>
</context>
<context>
    <name>TParametersDialog</name>
    <message>
        <source>Параметры</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>&amp;Масштаб:</source>
        <translation>Ö&amp;lçek:</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Ölçek</translation>
    </message>
    <message>
        <source>С&amp;корость компьютера:</source>
        <translation>Bilgisayar &amp;hızı:</translation>
    </message>
    <message>
        <source>Скорость компьютера</source>
        <translation>Bilgisayar hızı</translation>
    </message>
    <message>
        <source>Медленно</source>
        <translation>Yavaş</translation>
    </message>
    <message>
        <source>Обычно</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Быстро</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Спрашивать перед «Сдаюсь!»</source>
        <translation>“Pes!” öncesinde sor</translation>
    </message>
    <message>
        <source>Называть победителя</source>
        <translation>Kazananı bildir</translation>
    </message>
    <message>
        <source>Показывать каждый бросок</source>
        <translation>Her atışı göster</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Партнер — компьютер</source>
        <translation>Rakip bilgisayar</translation>
    </message>
    <message>
        <source>&amp;Сила компьютера:</source>
        <translation>Bilgisayar &amp;seviyesi:</translation>
    </message>
    <message>
        <source>Сила компьютера</source>
        <translation>Bilgisayar seviyesi</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Acemi</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amatör</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Usta</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Окно в %1 не помещается на экране: будет %2.</source>
        <translation>Pencere %1 ölçekte ekrana sığmıyor: %2 kullanılacak.</translation>
    </message>
    <message>
        <source>Примечание к масштабу</source>
        <translation>Ölçek notu</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>Тренировка</source>
        <translation>Alıştırma</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Pozisyon</translation>
    </message>
    <message>
        <source>Откуда позиция</source>
        <translation>Pozisyonun kaynağı</translation>
    </message>
    <message>
        <source>Бросить</source>
        <translation>Zar at</translation>
    </message>
    <message>
        <source>Передать</source>
        <translation>Sırayı devret</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Cevap</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Позиции готовятся…</source>
        <translation>Pozisyonlar hazırlanıyor…</translation>
    </message>
    <message>
        <source>Своих ошибок для тренировки пока нет: вот позиции, где неверный выбор стоит 2 % и больше.</source>
        <translation>Henüz alıştırma yapılacak kendi hatanız yok: işte yanlış seçimin yüzde 2 veya daha fazlasına mal olduğu pozisyonlar.</translation>
    </message>
    <message>
        <source>%1 : %2, за ход %3</source>
        <translation>%1 : %2, bu turda %3</translation>
    </message>
    <message>
        <source>случайная позиция</source>
        <translation>rastgele pozisyon</translation>
    </message>
    <message>
        <source>из партии %1</source>
        <translation>%1 tarihli oyundan</translation>
    </message>
    <message>
        <source>Верно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Doğru. Zar at — %%1, sırayı devret — %%2.</translation>
    </message>
    <message>
        <source>Неверно. Бросить — %1 %, передать — %2 %.</source>
        <translation>Yanlış. Zar at — %%1, sırayı devret — %%2.</translation>
    </message>
    <message>
        <source>Осталось: %1. Верно: %2 из %3.</source>
        <translation>Kalan: %1. Doğru: %2 / %3.</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Not</translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message>
        <source>Разбор партии</source>
        <translation>Oyun analizi</translation>
    </message>
    <message>
        <source>&amp;Партия:</source>
        <translation>&amp;Oyun:</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Шанс Игрока на победу после каждого хода; фон показывает, у кого кубик</source>
        <translation>Her hamleden sonra kazanma şansı (Oyuncu); arka plan zarın kimde olduğunu gösterir</translation>
    </message>
    <message>
        <source>Решения</source>
        <translation>Kararlar</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Кто</source>
        <translation>Kim</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Skor</translation>
    </message>
    <message>
        <source>За ход</source>
        <translation>Tur</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Hamle</translation>
    </message>
    <message>
        <source>Лучше</source>
        <translation>Daha iyisi</translation>
    </message>
    <message>
        <source>Потеряно</source>
        <translation>Kayıp</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>Партия %1 (идёт)</source>
        <translation>Oyun %1 (sürüyor)</translation>
    </message>
    <message>
        <source>Партия %1</source>
        <translation>Oyun %1</translation>
    </message>
    <message>
        <source>бросить</source>
        <translation>zar at</translation>
    </message>
    <message>
        <source>передать</source>
        <translation>sırayı devret</translation>
    </message>
    <message>
        <source>сдаться</source>
        <translation>pes et</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>hata</translation>
    </message>
    <message>
        <source>неточность</source>
        <translation>küçük hata</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Oyuncu</translation>
    </message>
    <message>
        <source>Партнер</source>
        <translation>Rakip</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>%1: %2, %3, потеряно %4 %, удача %5 %</source>
        <translation>%1: %2, %3, kayıp %%4, şans %%5</translation>
    </message>
    <message numerus="yes">
        <source>решений %n</source>
        <translation>
            <numerusform>%n karar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>лучших %n</source>
        <translation>
            <numerusform>%n en iyi</numerusform>
        </translation>
    </message>
    <message>
        <source>Шанс Игрока: %1 %</source>
        <translation>Kazanma şansı (Oyuncu): %%1</translation>
    </message>
    <message>
        <source>Начало партии</source>
        <translation>Oyunun başı</translation>
    </message>
    <message>
        <source>Ход %1: %2, %3, %4, потеряно %5</source>
        <translation>Hamle %1: %2, %3, %4, kayıp %5</translation>
    </message>
    <message>
        <source>Эту партию не показать: ее запись повреждена.</source>
        <translation>Bu oyun gösterilemiyor: kaydı bozuk.</translation>
    </message>
    <message numerus="yes">
        <source>Эта партия шла до %n очков: ее не разобрать.</source>
        <translation>
            <numerusform>Bu oyun %n puana kadar oynandı: analiz edilemez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Итог Игрока</source>
        <translation>Oyuncunun özeti</translation>
    </message>
    <message>
        <source>Итог Партнера</source>
        <translation>Rakibin özeti</translation>
    </message>
</context>
<context>
    <name>TRulesBox</name>
    <message>
        <source>Правила игры</source>
        <translation>Oyun kuralları</translation>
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
        <translation>&lt;p&gt;Oyuncu ve Rakip sırayla tek bir zar atar.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;2 ile 6 arası bir atış, gelen sayıyı tur puanına ekler.&lt;/li&gt;
&lt;li&gt;1 gelirse tur puanı yanar ve zar diğer tarafa geçer.&lt;/li&gt;
&lt;li&gt;“Sırayı devret” tur puanını toplam puana ekler ve zarı diğer tarafa verir.&lt;/li&gt;
&lt;li&gt;Toplam puanı ile tur puanı birlikte 120’ye ilk ulaşan taraf kazanır ve hemen yeni oyun başlar; kimin önce atacağına zar karar verir.&lt;/li&gt;
&lt;li&gt;“Pes!” galibiyeti diğer tarafa verir; bilgisayara karşı her zaman insan pes eder.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Tuşlar: Enter — zar at, Esc — sırayı devret, Ctrl+N — yeni oyun, Ctrl+H — ipucu, Ctrl+M — rakip bilgisayar, Ctrl+R — oyun analizi, Ctrl+T — istatistikler, Ctrl+P — alıştırma, Ctrl+G — strateji, Ctrl+, — ayarlar, F1 — kurallar, Ctrl+Q — çıkış.&lt;/p&gt;
&lt;p&gt;“İpucu”, zarı atan tarafa kazanma şansını ve en iyi hamleyi söyler. “Rakip bilgisayar” açıkken Rakip olarak bilgisayar, “Bilgisayar seviyesi” menüsünde seçilen güçte oynar: Acemi turda 10 puan toplayınca sırayı devreder, Amatör 20 puanda devreder, yalnızca Usta kusursuz oynar.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Партии</source>
        <translation>Oyunlar</translation>
    </message>
    <message>
        <source>Очистить историю…</source>
        <translation>Geçmişi temizle…</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Партий</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Побед Игрока</source>
        <translation>Galibiyet (Oyuncu)</translation>
    </message>
    <message>
        <source>Побед Партнера</source>
        <translation>Galibiyet (Rakip)</translation>
    </message>
    <message>
        <source>Брошено</source>
        <translation>Yarım kalan</translation>
    </message>
    <message>
        <source>Доля побед Игрока</source>
        <translation>Galibiyet oranı (Oyuncu)</translation>
    </message>
    <message>
        <source>Лучшая серия Игрока</source>
        <translation>En uzun seri (Oyuncu)</translation>
    </message>
    <message>
        <source>Потеряно за партию</source>
        <translation>Oyun başına kayıp</translation>
    </message>
    <message>
        <source>Когда</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Skor</translation>
    </message>
    <message>
        <source>Два игрока</source>
        <translation>İki oyuncu</translation>
    </message>
    <message>
        <source>Компьютер — Новичок</source>
        <translation>Bilgisayar — Acemi</translation>
    </message>
    <message>
        <source>Компьютер — Любитель</source>
        <translation>Bilgisayar — Amatör</translation>
    </message>
    <message>
        <source>Компьютер — Мастер</source>
        <translation>Bilgisayar — Usta</translation>
    </message>
    <message>
        <source>брошена</source>
        <translation>yarım kaldı</translation>
    </message>
    <message>
        <source>победа Игрока</source>
        <translation>Oyuncu kazandı</translation>
    </message>
    <message>
        <source>победа Партнера</source>
        <translation>Rakip kazandı</translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <translation>%%1 (%%2–%%3)</translation>
    </message>
    <message>
        <source>История игр недоступна: %1</source>
        <translation>Oyun geçmişi kullanılamıyor: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Забыть все сыгранные партии? Вернуть их будет нельзя.</source>
        <translation>Oynanan tüm oyunlar silinsin mi? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>сдался Партнер</source>
        <translation>Rakip pes etti</translation>
    </message>
    <message>
        <source>сдался Игрок</source>
        <translation>Oyuncu pes etti</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln партий не читаются (в файле неверные значения): они не показаны и не учтены.</source>
        <translation>
            <numerusform>%Ln oyun okunamıyor (dosyada olanaksız değerler var): gösterilmiyor ve sayılmıyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Состояние истории игр</source>
        <translation>Oyun geçmişinin durumu</translation>
    </message>
    <message>
        <source>Партии, которые не читаются</source>
        <translation>Okunamayan oyunlar</translation>
    </message>
</context>
<context>
    <name>TStrategyMapView</name>
    <message>
        <source>Передавать, набрав:</source>
        <translation>Şu puanda devret:</translation>
    </message>
    <message>
        <source>до победы</source>
        <translation>kazanana dek</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Strateji hesaplanıyor…</translation>
    </message>
    <message>
        <source>Свои очки</source>
        <translation>Kendi puanın</translation>
    </message>
    <message>
        <source>Очки соперника</source>
        <translation>Rakibin puanı</translation>
    </message>
</context>
<context>
    <name>TStrategyWindow</name>
    <message>
        <source>Стратегия</source>
        <translation>Strateji</translation>
    </message>
    <message>
        <source>Карта стратегии</source>
        <translation>Strateji haritası</translation>
    </message>
    <message>
        <source>По горизонтали свои очки, по вертикали очки соперника; цвет клетки — сколько набрать за ход, чтобы передать ход</source>
        <translation>Yatayda kendi toplam puanın, dikeyde rakibinki; bir karenin rengi, tur puanı kaça ulaşınca sıranın devredileceğini gösterir</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>Kural</translation>
    </message>
    <message>
        <source>&amp;Границы правила на карте</source>
        <translation>Kuralın &amp;sınırları haritada</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: бросать до победы; шанс на победу в начале хода %3 %</source>
        <translation>Kendi %1, rakip %2: kazanana dek zar at; tur başında kazanma şansı %%3</translation>
    </message>
    <message>
        <source>Свои %1, у соперника %2: передавать, набрав %3; шанс на победу в начале хода %4 %</source>
        <translation>Kendi %1, rakip %2: %3 puanda sırayı devret; tur başında kazanma şansı %%4</translation>
    </message>
    <message>
        <source>; у самой цели снова бросать</source>
        <translation>; hedefe çok yakınken yine zar at</translation>
    </message>
    <message>
        <source>; набрав %1, снова бросать</source>
        <translation>; %1 puanda yine zar at</translation>
    </message>
    <message>
        <source>Стратегия рассчитывается…</source>
        <translation>Strateji hesaplanıyor…</translation>
    </message>
    <message numerus="yes">
        <source>Правило: пока у обоих меньше %n очков, передавайте, набрав за ход %2 + (очки соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно выигрывает %4 % партий, «передавать с %5» — %6 %.</source>
        <translation>
            <numerusform>Kural: ikinizin de puanı %n puandan azken, tur puanı %2 + (rakibin puanı − kendi puanın) / %3 olunca sırayı devret; sonra kazanana dek zar at. Kusursuz oyuna karşı kazanma oranı %%4; “%5 puanda devret” için %%6.</numerusform>
        </translation>
    </message>
</context>
</TS>
