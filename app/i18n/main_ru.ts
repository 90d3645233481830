<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Adc</name>
    <message>
        <source>ADC</source>
        <translation>ADC</translation>
    </message>
</context>
<context>
    <name>Additional</name>
    <message>
        <source>Reboot Receiver</source>
        <translation>Перезагрузка приемника</translation>
    </message>
    <message>
        <source>Distance to Last</source>
        <translation>Расстояние до позиции</translation>
    </message>
    <message>
        <source>Ntrip Client</source>
        <translation>Ntrip клиент</translation>
    </message>
    <message>
        <source>Reboot Modem</source>
        <translation>Перезагрузка модема</translation>
    </message>
</context>
<context>
    <name>Antenna</name>
    <message>
        <source>Used range: [%1..%2]</source>
        <translation>Допустимый диапазон: [%1..%2]</translation>
    </message>
    <message>
        <source>Height, m</source>
        <translation>Высота, м</translation>
    </message>
    <message>
        <source>Heigth must be in the range [%1..%2]</source>
        <translation>Высота должна быть в диапазоне [%1..%2]</translation>
    </message>
    <message>
        <source>Descriptor</source>
        <translation>Дескриптор</translation>
    </message>
    <message>
        <source>Setup ID</source>
        <translation>Идентификатор установки</translation>
    </message>
    <message>
        <source>Setup ID must be in the range [%1..%2]</source>
        <translation>Идентификатор установки должен быть в диапазоне [%1..%2]</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Antenna parameters were not set due to incorrent values</source>
        <translation>Параметры антенны не установлены: неверные значения</translation>
    </message>
    <message>
        <source>Antenna parameters were not set due to the lack of response from the receiver</source>
        <translation>Параметры антенны не установлены: приёмник не отвечает</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Антенна</translation>
    </message>
</context>
<context>
    <name>ArrivedData</name>
    <message>
        <source>Arrived Data</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Packets</source>
        <translation>Пакеты</translation>
    </message>
    <message>
        <source>Last Date (Local)</source>
        <translation>Время последнего пакета (локальное)</translation>
    </message>
</context>
<context>
    <name>Averaging</name>
    <message>
        <source>Reference Position Averaging</source>
        <translation>Усреднение опорной точки</translation>
    </message>
</context>
<context>
    <name>BaseWindow</name>
    <message>
        <source>ViziziZIDU</source>
        <translation>ВизизиЗИДУ</translation>
    </message>
</context>
<context>
    <name>Block</name>
    <message>
        <source>About Program</source>
        <translation>О Программе</translation>
    </message>
    <message>
        <source>Waiting ...</source>
        <translation>Ожидание ...</translation>
    </message>
    <message>
        <source>Failed to parse the receiver response</source>
        <translation>Не удалось разобрать ответ приёмника</translation>
    </message>
    <message>
        <source>There is no response from the receiver</source>
        <translation>Приёмник не отвечает</translation>
    </message>
    <message>
        <source>UHF</source>
        <translation>UHF</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Wlan</source>
        <translation>Wlan</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Маршрутизация</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Can not read the modem configuration</source>
        <translation>Не удается прочитать конфигурацию модема</translation>
    </message>
    <message>
        <source>There is no last connection</source>
        <translation>Последнего соединения нет</translation>
    </message>
</context>
<context>
    <name>Bluetooth</name>
    <message>
        <source>There is no response from the receiver</source>
        <translation>Приёмник не отвечает</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Could not switch bluetooth mode</source>
        <translation>Не удалось переключить режим Bluetooth</translation>
    </message>
    <message>
        <source>Could not set bluetooth name</source>
        <translation>Не удалось задать имя Bluetooth</translation>
    </message>
</context>
<context>
    <name>CancelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Are you sure to stop logging WITHOUT saving?</source>
        <translation>Вы уверены, что хотите остановить запись БЕЗ сохранения?</translation>
    </message>
</context>
<context>
    <name>Changes</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Начальный</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Сохранение...</translation>
    </message>
    <message>
        <source>Dialog box was auto closed by timeout</source>
        <translation>Диалог автоматически закрыт по таймауту</translation>
    </message>
    <message>
        <source>Modem parameters have been saved successfully</source>
        <translation>Новые параметры модема успешно сохранены</translation>
    </message>
    <message>
        <source>Modem parameters have not been saved</source>
        <translation>Параметры модема не сохранены</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>NTRIP Client</source>
        <translation>NTRIP клиент</translation>
    </message>
    <message>
        <source>NTRIP Server</source>
        <translation>NTRIP сервер</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Stop logging</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Not Save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>Elevation cut-off, %1</source>
        <translation>Угол возвышения, %1</translation>
    </message>
    <message>
        <source>%1 must be in the range %2%4..%3%4</source>
        <translation>%1 должен быть в диапазоне %2%4..%3%4</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Общее</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Serial Port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>Проводная сеть</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>Беспроводная сеть</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
</context>
<context>
    <name>ConfigButton</name>
    <message>
        <source>Config</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>ConnectButton</name>
    <message>
        <source>Select connection parameters</source>
        <translation>Тип подключения не задан</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>New connection</source>
        <translation>Новое соединение</translation>
    </message>
    <message>
        <source>Recent connections</source>
        <translation>Недавние соединения</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Stop record</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Начать запись</translation>
    </message>
</context>
<context>
    <name>Coordinates</name>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
</context>
<context>
    <name>Corrections</name>
    <message>
        <source>Corrections</source>
        <translation>Источник поправок</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Приемник</translation>
    </message>
    <message>
        <source>Mount Point</source>
        <translation>Точка монтирования</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Nmea (GGA)</source>
        <translation>Nmea (GGA)</translation>
    </message>
    <message>
        <source>Nmea period</source>
        <translation>Период отправки GGA</translation>
    </message>
    <message>
        <source>Ntrip version</source>
        <translation>Версия Ntrip</translation>
    </message>
</context>
<context>
    <name>Current</name>
    <message>
        <source>Default message set period, s</source>
        <translation>Период набора сообщений по умолчанию, с</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop default message set on close file</source>
        <translation>Остановить набор сообщений по умолчанию при закрытии файла</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Delegate</name>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Additionally</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
</context>
<context>
    <name>Delete</name>
    <message>
        <source>Delete file</source>
        <translation>Удалить файл</translation>
    </message>
    <message>
        <source>Are you sure to delete </source>
        <translation>Вы уверены, что хотите удалить файл приемника </translation>
    </message>
</context>
<context>
    <name>DistToLast</name>
    <message>
        <source>AutoPos</source>
        <translation>Текущая</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Interrupted by timeout</source>
        <translation>Прервано по таймауту</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source> coping...</source>
        <translation> копирование...</translation>
    </message>
    <message>
        <source>Download: not a valid file name</source>
        <translation>Скачивание: недопустимое имя файла</translation>
    </message>
    <message>
        <source>Owerwrite file?</source>
        <translation>Перезаписать файл?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; уже существует. Заменить его?</translation>
    </message>
    <message>
        <source> downloading...</source>
        <translation> скачивание...</translation>
    </message>
</context>
<context>
    <name>Download_lin</name>
    <message>
        <source>Owerwrite file?</source>
        <translation>Перезаписать файл?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; уже существует. Заменить его?</translation>
    </message>
</context>
<context>
    <name>Download_win</name>
    <message>
        <source>Razero files (*.rtcm)</source>
        <translation>Файлы Razero (*.rtcm)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unexpected responses</source>
        <translation>Неожидаемые ответы</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущий</translation>
    </message>
    <message>
        <source>Record Parameters</source>
        <translation>Параметры записи</translation>
    </message>
</context>
<context>
    <name>FormatError</name>
    <message>
        <source>An unexpected format was detected in the receiver firmware commands.</source>
        <translation>Обнаружен неожиданный формат команд прошивки приёмника.</translation>
    </message>
</context>
<context>
    <name>FwLoader</name>
    <message>
        <source>In case of any errors when uploading the firmware, use the &quot;Terminal&quot; mode. You can enable this mode on the &quot;About&quot; panel in the &quot;Additionally&quot; section.</source>
        <translation>В случае возникновения каких-либо ошибок при загрузке прошивки используйте режим &quot;Терминал&quot;. Режим можно включить на панели &quot;О программе&quot; в разделе &quot;Дополнительно&quot;.</translation>
    </message>
    <message>
        <source>Warning: firmware upload is only possible when connected via serial port</source>
        <translation>Внимание: загрузка прошивки возможна только при подключении через последовательный порт</translation>
    </message>
</context>
<context>
    <name>Geo</name>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Altitude, m</source>
        <translation>Высота, м</translation>
    </message>
    <message>
        <source>Altitude must be in the range [%1..%2]</source>
        <translation>Высота должна быть в диапазоне [%1..%2]</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Высота</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Period, s</source>
        <translation>Период, с</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>База</translation>
    </message>
    <message>
        <source>ET</source>
        <translation>ПВ</translation>
    </message>
    <message>
        <source>Elapsed Time, sec (ET)</source>
        <translation>Прошедшее время, с (ПВ)</translation>
    </message>
    <message>
        <source>time elapsed since receiving last message</source>
        <translation>время, прошедшее с последнего полученного сообщения</translation>
    </message>
    <message>
        <source>RM</source>
        <translation>ПС</translation>
    </message>
    <message>
        <source>Received Messages (RM)</source>
        <translation>Полученные сообщения (ПС)</translation>
    </message>
    <message>
        <source>CM</source>
        <translation>ИС</translation>
    </message>
    <message>
        <source>Corrupt Messages (CM)</source>
        <translation>Испорченные сообщения (ИС)</translation>
    </message>
    <message>
        <source>LQ</source>
        <translation>КС</translation>
    </message>
    <message>
        <source>Link Quality, % (LQ)</source>
        <translation>Качество связи, % (КС)</translation>
    </message>
    <message>
        <source>LT</source>
        <translation>ЗД</translation>
    </message>
    <message>
        <source>Link Latency, sec (LT)</source>
        <translation>Задержка, с (ЗД)</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>ПР</translation>
    </message>
    <message>
        <source>Output Period, sec (OP)</source>
        <translation>Период, с (ПР)</translation>
    </message>
    <message>
        <source>output period of corrections being received from reference station</source>
        <translation>период отправки поправок рефересной станцией</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущая</translation>
    </message>
    <message>
        <source>Purchased</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Leased</source>
        <translation>Аренда</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Offset, s</source>
        <translation>Сдвиг, с</translation>
    </message>
</context>
<context>
    <name>Height</name>
    <message>
        <source>Height, scatter%1%2 m</source>
        <translation>Высота, разброс%1%2 м</translation>
    </message>
    <message>
        <source>Time (UTC), duration%1%2 min</source>
        <translation>Время (UTC), длительность%1%2 мин</translation>
    </message>
    <message>
        <source>Height, m</source>
        <translation>Высота, м</translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Host</source>
        <translation>Адрес</translation>
    </message>
</context>
<context>
    <name>Id</name>
    <message>
        <source>Ref Id must be no greater than 4095</source>
        <translation>Идентификатор станции должен быть не больше 4095</translation>
    </message>
    <message>
        <source>Ref Id must be no less than 0</source>
        <translation>Идентификатор станции должен быть не меньше 0</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>System Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Height, m</source>
        <translation>Высота, м</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Время (UTC)</translation>
    </message>
</context>
<context>
    <name>InfoLine</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>Ip</name>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MTU must be no greater than 16384</source>
        <translation>MTU не должен превышать значение 16384</translation>
    </message>
    <message>
        <source>MTU must be no less than 128</source>
        <translation>MTU не должен быть меньше значения 128</translation>
    </message>
</context>
<context>
    <name>Lan</name>
    <message>
        <source>DynDNS</source>
        <translation>DynDNS</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Created (UTC)</source>
        <translation>Создан (UTC)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Mount Point</source>
        <translation>Точка монтирования</translation>
    </message>
    <message>
        <source>Data Format</source>
        <translation>Формат данных</translation>
    </message>
    <message>
        <source>Nmea</source>
        <translation>Nmea</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>The mount point may not hold &quot;,&quot;, &quot;$&quot; or a control character</source>
        <translation>Точка монтирования не может содержать &quot;,&quot;, &quot;$&quot; или управляющий символ</translation>
    </message>
    <message>
        <source>RxMode</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>TxMode</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Ответ</translation>
    </message>
</context>
<context>
    <name>ListPanel</name>
    <message>
        <source>The current firmware implementation does not allow viewing a large number of files in the list</source>
        <translation>Текущая реализация прошивки не позволяет просматривать большое количество файлов в списке</translation>
    </message>
</context>
<context>
    <name>Logfiles</name>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Слоты</translation>
    </message>
    <message>
        <source>AFRM</source>
        <translation>AFRM</translation>
    </message>
    <message>
        <source>Current Records</source>
        <translation>Текущие записи</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Login</source>
        <translation>Имя</translation>
    </message>
</context>
<context>
    <name>Magnetic</name>
    <message>
        <source>Magnetic</source>
        <translation>Магнитометр</translation>
    </message>
</context>
<context>
    <name>Map</name>
    <message>
        <source>Elevation cut-off</source>
        <translation>Угол возвышения</translation>
    </message>
    <message>
        <source>Elevation Mask</source>
        <translation>Угол возвышения</translation>
    </message>
    <message>
        <source>%1 must be in the range %2%4..%3%4</source>
        <translation>%1 должен быть в диапазоне %2%4..%3%4</translation>
    </message>
</context>
<context>
    <name>Meas</name>
    <message>
        <source>Navigation Data</source>
        <translation>Навигационные данные</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>Data Link</source>
        <translation>Передача данных</translation>
    </message>
</context>
<context>
    <name>Memory</name>
    <message>
        <source>Free Memory</source>
        <translation>Свободная память</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> байт</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>About Program</source>
        <translation>О Программе</translation>
    </message>
    <message>
        <source>Autorization options</source>
        <translation>Опции приемника</translation>
    </message>
    <message>
        <source>Option Authorization File</source>
        <translation>Опции приемника</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Stop logging before closing the connection!</source>
        <translation>Необходимо остановить запись до закрытия соединения!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>MessageSet</name>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>&lt; none &gt;</source>
        <translation>&lt; нет &gt;</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Period, s</source>
        <translation>Период, с</translation>
    </message>
    <message>
        <source>Offset, s</source>
        <translation>Сдвиг, с</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Period, s</source>
        <translation>Период, с</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Current Messages</source>
        <translation>Текущие сообщения</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Сети</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>WiFi/Connect: failed to set parameter</source>
        <translation>WiFi/Подключение: не удалось задать параметр</translation>
    </message>
    <message>
        <source>WiFi/Connect: there is no response from the receiver</source>
        <translation>WiFi/Подключение: приёмник не отвечает</translation>
    </message>
</context>
<context>
    <name>New</name>
    <message>
        <source>New connection</source>
        <translation>Новое соединение</translation>
    </message>
</context>
<context>
    <name>NoData</name>
    <message>
        <source>No Data</source>
        <translation>Нет данных</translation>
    </message>
</context>
<context>
    <name>Offsets</name>
    <message>
        <source>Offsets</source>
        <translation>Смещения</translation>
    </message>
    <message>
        <source>Marker to Antenna Phase Center (APC) Offset</source>
        <translation>Расстояние до фазового центра (APC)</translation>
    </message>
    <message>
        <source>Marker to the Antenna Reference Point (ARP) Offset</source>
        <translation>Расстояние до опорной точки (ARP)</translation>
    </message>
    <message>
        <source>L1 APC to L2 APC Offset</source>
        <translation>Расстояние между L1 и L2 APC</translation>
    </message>
</context>
<context>
    <name>OpenFileButton</name>
    <message>
        <source>Upload</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Firmware is uploaded</source>
        <translation>Прошивка загружена</translation>
    </message>
    <message>
        <source>Razero Modem FW files (*.bin)</source>
        <translation>Файлы прошивки модема Razero (*.bin)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Reference Station</source>
        <translation>Базовая станция</translation>
    </message>
    <message>
        <source>Rover</source>
        <translation>Ровер</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Порты</translation>
    </message>
    <message>
        <source>Tcp</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Спутники</translation>
    </message>
    <message>
        <source>RTCM MSM Mask</source>
        <translation>Маска RTCM MSM</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Антенна</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>Индикатор</translation>
    </message>
    <message>
        <source>Message Set</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>База</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Сырые данные</translation>
    </message>
</context>
<context>
    <name>Params</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Изменения</translation>
    </message>
</context>
<context>
    <name>Password</name>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
</context>
<context>
    <name>Plane</name>
    <message>
        <source>%1, scatter%2%3 m</source>
        <translation>%1, разброс%2%3 м</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
</context>
<context>
    <name>Port</name>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
<context>
    <name>Position</name>
    <message>
        <source>Reference Position</source>
        <translation>Опорная точка</translation>
    </message>
    <message>
        <source>Antenna Phase Center Position (APC)</source>
        <translation>Фазовый центр антенны (APC)</translation>
    </message>
    <message>
        <source>Antenna Reference Point Position (ARP)</source>
        <translation>Позиция опорной точки антенны (ARP)</translation>
    </message>
    <message>
        <source>The height must be a number</source>
        <translation>Высота должна быть числом</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
</context>
<context>
    <name>Positioning</name>
    <message>
        <source>Elevation mask must be no greater than 90%1</source>
        <translation>Угол возвышения не должен превышать 90%1</translation>
    </message>
    <message>
        <source>Elevation Mask</source>
        <translation>Угол возвышения</translation>
    </message>
    <message>
        <source>Satellite System</source>
        <translation>Спутниковая система</translation>
    </message>
</context>
<context>
    <name>Power</name>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>WiFi/Power: failed to set parameter</source>
        <translation>WiFi/Питание: не удалось задать параметр</translation>
    </message>
    <message>
        <source>WiFi/Power: there is no response from the receiver</source>
        <translation>WiFi/Питание: приёмник не отвечает</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>Зарядное устройство</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Внешнее питание</translation>
    </message>
</context>
<context>
    <name>Process</name>
    <message>
        <source>Distance 2D, m</source>
        <translation>2D, м</translation>
    </message>
    <message>
        <source>Distance 3D, m</source>
        <translation>3D, м</translation>
    </message>
    <message>
        <source>Azimuth, %1</source>
        <translation>Азимут, %1</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Size, B</source>
        <translation>Размер, Б</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Блоки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Downloading interrupted by user</source>
        <translation>Скачивание прервано пользователем</translation>
    </message>
    <message>
        <source>Copying interrupted by user</source>
        <translation>Копирование прервано пользователем</translation>
    </message>
</context>
<context>
    <name>Protocols</name>
    <message>
        <source>Provided protocols in default mode</source>
        <translation>Поиск устройств в основном режиме</translation>
    </message>
    <message>
        <source>&lt; none &gt;</source>
        <translation>&lt; нет &gt;</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Scan Devices</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>The record parameters are not read from the receiver yet; nothing is sent</source>
        <translation>Параметры записи еще не прочитаны из приемника; ничего не отправлено</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Сканирование...</translation>
    </message>
    <message>
        <source>Interrupted by user</source>
        <translation>Прервано пользователем</translation>
    </message>
    <message>
        <source>A suitable receiver was not found</source>
        <translation>Подходящий приемник не обнаружен</translation>
    </message>
    <message>
        <source>The port or message name holds a comma, a dollar sign, a line break or a control character and was not sent</source>
        <translation>Имя порта или сообщения содержит запятую, знак доллара, перевод строки или управляющий символ и не было отправлено</translation>
    </message>
    <message>
        <source>Download: not network connection</source>
        <translation>Скачивание: нет сетевого соединения</translation>
    </message>
    <message>
        <source>Download: not a valid file name</source>
        <translation>Скачивание: недопустимое имя файла</translation>
    </message>
    <message>
        <source>Download: not a valid receiver address</source>
        <translation>Скачивание: недопустимый адрес приемника</translation>
    </message>
    <message>
        <source>Download: the receiver answered with the HTTP status %1</source>
        <translation>Скачивание: приемник ответил HTTP статусом %1</translation>
    </message>
    <message>
        <source>File duration, min</source>
        <translation>Длительность файла, мин</translation>
    </message>
    <message>
        <source>File prefix</source>
        <translation>Префикс файла</translation>
    </message>
    <message>
        <source>The file prefix may not hold &quot;,&quot;, &quot;$&quot;, &quot;*&quot; or a control character</source>
        <translation>Префикс файла не может содержать &quot;,&quot;, &quot;$&quot;, &quot;*&quot; или управляющий символ</translation>
    </message>
    <message>
        <source>Current Port</source>
        <translation>Текущий порт</translation>
    </message>
    <message>
        <source>GNSS Board ID</source>
        <translation>ID платы ГНСС</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Receiver ID</source>
        <translation>ID приемника</translation>
    </message>
    <message>
        <source>Antenna ID</source>
        <translation>ID антенны</translation>
    </message>
    <message>
        <source>Unlimited speed</source>
        <translation>Неограниченная скорость</translation>
    </message>
    <message>
        <source>Unlimited height</source>
        <translation>Неограниченная высота</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>GNSS FW</source>
        <translation>Прошивка ГНСС</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>U-Boot</source>
        <translation>U-Boot</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Heading, %1</source>
        <translation>Курс, %1</translation>
    </message>
    <message>
        <source>Induction, %1T</source>
        <translation>Индукция, %1T</translation>
    </message>
    <message>
        <source>Acceleration, g</source>
        <translation>Ускорение, g</translation>
    </message>
    <message>
        <source>Temperature, %1C</source>
        <translation>Температура, %1C</translation>
    </message>
    <message>
        <source>Pressure, mmHg</source>
        <translation>Давление, мм рт. ст.</translation>
    </message>
    <message>
        <source>Relative Humidity, %</source>
        <translation>Относительная влажность, %</translation>
    </message>
    <message>
        <source>Absolute Humidity, g/m%1</source>
        <translation>Абсолютная влажность, г/м%1</translation>
    </message>
    <message>
        <source>Dew Point, %1C</source>
        <translation>Точка росы, %1C</translation>
    </message>
    <message>
        <source>Mixing Ration, g/kg</source>
        <translation>Отношение смеси, г/кг</translation>
    </message>
    <message>
        <source>Absolute Humidity, %</source>
        <translation>Абсолютная влажность, %</translation>
    </message>
    <message>
        <source>Battery capacity, Ah</source>
        <translation>Емкость батареи, А·ч</translation>
    </message>
    <message>
        <source>Capacity, %</source>
        <translation>Заряд, %</translation>
    </message>
    <message>
        <source>Discharge current, mA</source>
        <translation>Ток разряда, мА</translation>
    </message>
    <message>
        <source>Full discharge time</source>
        <translation>Время до полного разряда</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>No information</source>
        <translation>Нет информации</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Напряжение, В</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Беспроводная связь</translation>
    </message>
    <message>
        <source>Satellite Signals</source>
        <translation>Спутниковые сигналы</translation>
    </message>
    <message>
        <source>Default Messages</source>
        <translation>Сообщения по умолчанию</translation>
    </message>
    <message>
        <source>GPS Fix Data and Undulation</source>
        <translation>Данные решения GPS и ондуляция</translation>
    </message>
    <message>
        <source>The Track Made Good and Speed Relative to the Ground</source>
        <translation>Путевой угол и скорость относительно земли</translation>
    </message>
    <message>
        <source>Latitude and Longitude of Present Vessel Position</source>
        <translation>Широта и долгота текущего положения</translation>
    </message>
    <message>
        <source>UTC Time and Date</source>
        <translation>Время и дата UTC</translation>
    </message>
    <message>
        <source>GPS DOP and Active Satellites</source>
        <translation>Геометрический фактор (DOP) и активные спутники</translation>
    </message>
    <message>
        <source>GPS Satellites in View</source>
        <translation>Видимые спутники GPS</translation>
    </message>
    <message>
        <source>GPS Specific Information</source>
        <translation>Специальная информация GPS</translation>
    </message>
    <message>
        <source>Position error statistics</source>
        <translation>Статистика ошибок позиции</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <source>Barometric Pressure</source>
        <translation>Атмосферное давление</translation>
    </message>
    <message>
        <source>Air Temperature</source>
        <translation>Температура воздуха</translation>
    </message>
    <message>
        <source>True Heading</source>
        <translation>Истинный курс</translation>
    </message>
    <message>
        <source>L1-Only GPS RTK Observables</source>
        <translation>Наблюдения GPS RTK, только L1</translation>
    </message>
    <message>
        <source>Extended L1-Only GPS RTK Observables</source>
        <translation>Расширенные наблюдения GPS RTK, только L1</translation>
    </message>
    <message>
        <source>L1/L2 GPS RTK Observables</source>
        <translation>Наблюдения GPS RTK L1/L2</translation>
    </message>
    <message>
        <source>Extended L1/L2 GPS RTK Observables</source>
        <translation>Расширенные наблюдения GPS RTK L1/L2</translation>
    </message>
    <message>
        <source>RTK Base Station ARP</source>
        <translation>ARP базовой станции RTK</translation>
    </message>
    <message>
        <source>Base Station ARP with Height</source>
        <translation>ARP базовой станции с высотой</translation>
    </message>
    <message>
        <source>Extended Antenna Descriptor and Setup Information</source>
        <translation>Расширенное описание антенны и установки</translation>
    </message>
    <message>
        <source>L1-Only GLONASS RTK Observables</source>
        <translation>Наблюдения ГЛОНАСС RTK, только L1</translation>
    </message>
    <message>
        <source>Extended L1-Only GLONASS RTK Observables</source>
        <translation>Расширенные наблюдения ГЛОНАСС RTK, только L1</translation>
    </message>
    <message>
        <source>Extended L1/L2 GLONASS RTK Observables</source>
        <translation>Расширенные наблюдения ГЛОНАСС RTK L1/L2</translation>
    </message>
    <message>
        <source>GPS Ephemerides</source>
        <translation>Эфемериды GPS</translation>
    </message>
    <message>
        <source>GLONASS Ephemerides</source>
        <translation>Эфемериды ГЛОНАСС</translation>
    </message>
    <message>
        <source>Receiver and Antenna Descriptors</source>
        <translation>Описание приемника и антенны</translation>
    </message>
    <message>
        <source>BDS Ephemerides</source>
        <translation>Эфемериды BDS</translation>
    </message>
    <message>
        <source>QZSS Ephemerides</source>
        <translation>Эфемериды QZSS</translation>
    </message>
    <message>
        <source>Galileo F/NAV Ephemerides</source>
        <translation>Эфемериды Galileo F/NAV</translation>
    </message>
    <message>
        <source>Galileo I./NAV Ephemerides</source>
        <translation>Эфемериды Galileo I./NAV</translation>
    </message>
    <message>
        <source>GPS MSM3</source>
        <translation>GPS MSM3</translation>
    </message>
    <message>
        <source>GPS MSM4</source>
        <translation>GPS MSM4</translation>
    </message>
    <message>
        <source>GPS MSM5</source>
        <translation>GPS MSM5</translation>
    </message>
    <message>
        <source>GPS MSM7</source>
        <translation>GPS MSM7</translation>
    </message>
    <message>
        <source>GLONASS MSM3</source>
        <translation>GLONASS MSM3</translation>
    </message>
    <message>
        <source>GLONASS MSM4</source>
        <translation>GLONASS MSM4</translation>
    </message>
    <message>
        <source>GLONASS MSM5</source>
        <translation>GLONASS MSM5</translation>
    </message>
    <message>
        <source>GLONASS MSM7</source>
        <translation>GLONASS MSM7</translation>
    </message>
    <message>
        <source>Galileo MSM3</source>
        <translation>Galileo MSM3</translation>
    </message>
    <message>
        <source>Galileo MSM4</source>
        <translation>Galileo MSM4</translation>
    </message>
    <message>
        <source>Galileo MSM5</source>
        <translation>Galileo MSM5</translation>
    </message>
    <message>
        <source>Galileo MSM7</source>
        <translation>Galileo MSM7</translation>
    </message>
    <message>
        <source>SBAS MSM3</source>
        <translation>SBAS MSM3</translation>
    </message>
    <message>
        <source>SBAS MSM4</source>
        <translation>SBAS MSM4</translation>
    </message>
    <message>
        <source>SBAS MSM5</source>
        <translation>SBAS MSM5</translation>
    </message>
    <message>
        <source>SBAS MSM7</source>
        <translation>SBAS MSM7</translation>
    </message>
    <message>
        <source>QZSS MSM3</source>
        <translation>QZSS MSM3</translation>
    </message>
    <message>
        <source>QZSS MSM4</source>
        <translation>QZSS MSM4</translation>
    </message>
    <message>
        <source>QZSS MSM5</source>
        <translation>QZSS MSM5</translation>
    </message>
    <message>
        <source>QZSS MSM7</source>
        <translation>QZSS MSM7</translation>
    </message>
    <message>
        <source>BeiDou MSM3</source>
        <translation>BeiDou MSM3</translation>
    </message>
    <message>
        <source>BeiDou MSM4</source>
        <translation>BeiDou MSM4</translation>
    </message>
    <message>
        <source>BeiDou MSM5</source>
        <translation>BeiDou MSM5</translation>
    </message>
    <message>
        <source>BeiDou MSM7</source>
        <translation>BeiDou MSM7</translation>
    </message>
    <message>
        <source>GLONASS L1 and L2 Code-Phase Biases</source>
        <translation>Смещения код-фаза ГЛОНАСС L1 и L2</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Satellite is used to calculate the position</source>
        <translation>Спутник используется в решении</translation>
    </message>
    <message>
        <source>Satellite is NOT used to calculate the position</source>
        <translation>Спутник НЕ используется в решении</translation>
    </message>
    <message>
        <source>Low signal-to-noise ratio</source>
        <translation>Низкое отношение сигнал/шум</translation>
    </message>
    <message>
        <source>Ephemeris is not available</source>
        <translation>Эфемериды недоступны</translation>
    </message>
    <message>
        <source>Undescribed status</source>
        <translation>Неописанный статус</translation>
    </message>
    <message>
        <source>The file cannot be copied to the same directory</source>
        <translation>Файл нельзя скопировать в ту же папку</translation>
    </message>
    <message>
        <source>The firmware file cannot be read: %1</source>
        <translation>Не удается прочитать файл прошивки: %1</translation>
    </message>
    <message>
        <source>The file cannot be written to the chosen folder: %1</source>
        <translation>Не удается записать файл в выбранную папку: %1</translation>
    </message>
    <message>
        <source>The firmware file cannot be written: %1</source>
        <translation>Не удается записать файл прошивки: %1</translation>
    </message>
    <message>
        <source>The firmware server answered with the status %1</source>
        <translation>Сервер прошивок ответил статусом %1</translation>
    </message>
    <message>
        <source>sending Format parameter was failed</source>
        <translation>не удалось отправить параметр Format</translation>
    </message>
    <message>
        <source>sending Format parameter was canceled by timeout</source>
        <translation>отправка параметра Format прервана по таймауту</translation>
    </message>
    <message>
        <source>incorrect GGA response, %1</source>
        <translation>некорректный ответ GGA, %1</translation>
    </message>
    <message>
        <source>no GGA response</source>
        <translation>нет ответа GGA</translation>
    </message>
    <message>
        <source>1. Select image arhive file on your disk. Make sure the file matches your receiver model.</source>
        <translation>1. Выберите на диске файл архива образа. Убедитесь, что файл соответствует модели приемника.</translation>
    </message>
    <message>
        <source>3. Reboot the receiver to install the firmware. It may take a few minutes. The receiver will be unavailable at the moment. You must be connected to the receiver by COM/USB. Otherwise, restart the receiver manually.</source>
        <translation>3. Перезагрузите приемник, чтобы установить прошивку. Это может занять несколько минут, в это время приемник будет недоступен. Подключение к приемнику должно быть по COM/USB, иначе перезагрузите приемник вручную.</translation>
    </message>
    <message>
        <source>WARNING! To boot properly, close all file managers with a connected USB drive before restarting.</source>
        <translation>ВНИМАНИЕ! Для правильной загрузки перед перезагрузкой закройте все файловые менеджеры с подключенным USB-накопителем.</translation>
    </message>
    <message>
        <source>2. Select the receiver as one of the USB drive (~130MB, root folder) to upload the file.</source>
        <translation>2. Выберите приемник среди USB-накопителей (~130 МБ, корневая папка), чтобы загрузить файл.</translation>
    </message>
    <message>
        <source>Searching Razero receiver...</source>
        <translation>Поиск приемника Razero...</translation>
    </message>
    <message>
        <source>Razero receiver found</source>
        <translation>Приемник Razero найден</translation>
    </message>
    <message>
        <source>Searching Razero UHF...</source>
        <translation>Поиск Razero UHF...</translation>
    </message>
    <message>
        <source>Razero UHF found</source>
        <translation>Razero UHF найден</translation>
    </message>
    <message>
        <source>%1: line breaks and control characters are not allowed</source>
        <translation>%1: переводы строки и управляющие символы недопустимы</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Pass Phrase</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Bootloader</source>
        <translation>Загрузчик</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Цифровая часть</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>RF часть</translation>
    </message>
    <message>
        <source>Temperature Digital, %1C</source>
        <translation>Температура цифровой части, %1C</translation>
    </message>
    <message>
        <source>Temperature RF, %1C</source>
        <translation>Температура RF части, %1C</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>ADC</source>
        <translation>ADC</translation>
    </message>
    <message>
        <source>Rssi</source>
        <translation>Rssi</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Антенна</translation>
    </message>
    <message>
        <source>8v4</source>
        <translation>8v4</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Маршрутизация</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Device Pin</source>
        <translation>ПИН устройства</translation>
    </message>
    <message>
        <source>Destination Name</source>
        <translation>Имя получателя</translation>
    </message>
    <message>
        <source>UHF</source>
        <translation>UHF</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Power </source>
        <translation>Мощность </translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>SBaud Rate</source>
        <translation>SBaud Rate</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>RX, MHz</source>
        <translation>RX, MHz</translation>
    </message>
    <message>
        <source>TX, MHz</source>
        <translation>TX, MHz</translation>
    </message>
    <message>
        <source>Frequency Low Bound, MHz</source>
        <translation>Минимальная частота</translation>
    </message>
    <message>
        <source>Frequency Upper Bound, MHz</source>
        <translation>Максимальная частота</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Supply</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>TCP Slot0</source>
        <translation>TCP Slot0</translation>
    </message>
    <message>
        <source>TCP Slot1</source>
        <translation>TCP Slot1</translation>
    </message>
    <message>
        <source>TCP Slot2</source>
        <translation>TCP Slot2</translation>
    </message>
    <message>
        <source>Open network</source>
        <translation>Открытая сеть</translation>
    </message>
    <message>
        <source>Cannot read the script %1</source>
        <translation>Не удается прочитать скрипт %1</translation>
    </message>
    <message>
        <source>File size more than 100 Kb</source>
        <translation>Размер файла больше 100 Кб</translation>
    </message>
    <message>
        <source>The value holds a line break or a control character and was not sent</source>
        <translation>Значение содержит перевод строки или управляющий символ и не было отправлено</translation>
    </message>
    <message>
        <source>The value holds a comma, a line break or a control character and was not sent</source>
        <translation>Значение содержит запятую, перевод строки или управляющий символ и не было отправлено</translation>
    </message>
    <message>
        <source>the mount point may hold no space or control character</source>
        <translation>точка монтирования не может содержать пробел или управляющий символ</translation>
    </message>
    <message>
        <source>Ntrip Client: </source>
        <translation>Ntrip клиент: </translation>
    </message>
    <message>
        <source>no HTTP response</source>
        <translation>нет HTTP ответа</translation>
    </message>
    <message>
        <source>the mount point does not exist (%1)</source>
        <translation>точка монтирования не существует (%1)</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>N</source>
        <translation>С</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Ю</translation>
    </message>
    <message>
        <source>E</source>
        <translation>В</translation>
    </message>
    <message>
        <source>W</source>
        <translation>З</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Север</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Юг</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Восток</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Запад</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>Каждую секунду</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>Каждые 5 секунд</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Биты данных</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>Контроль потока</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Четность</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Стоповые биты</translation>
    </message>
    <message>
        <source>Incorrect bluetooth initialization: name = %1, address = %2</source>
        <translation>Неверная инициализация Bluetooth: имя = %1, адрес = %2</translation>
    </message>
    <message>
        <source>%1 searching...</source>
        <translation>%1: поиск...</translation>
    </message>
    <message>
        <source>Connecting to %1 ...</source>
        <translation>Подключение к %1 ...</translation>
    </message>
    <message>
        <source>Selected device is not Zavo Receiver</source>
        <translation>Выбранное устройство не является приемником Zavo</translation>
    </message>
    <message>
        <source>BluetoothLE: Invalid service</source>
        <translation>BluetoothLE: недопустимый сервис</translation>
    </message>
    <message>
        <source>This is not a Zavo Receiver</source>
        <translation>Это не приемник Zavo</translation>
    </message>
    <message>
        <source>Incorrect proxy port: %1 (expected a number from 1 to 65535)</source>
        <translation>Неверный порт прокси: %1 (ожидается число от 1 до 65535)</translation>
    </message>
    <message>
        <source>Incorrect port: %1 (expected a number from 1 to 65535)</source>
        <translation>Неверный порт: %1 (ожидается число от 1 до 65535)</translation>
    </message>
    <message>
        <source>Connecting to %1:%2 ...</source>
        <translation>Подключение к %1:%2 ...</translation>
    </message>
    <message>
        <source>Cannot open the host: %1:%2</source>
        <translation>Не удается открыть узел: %1:%2</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Нет решения</translation>
    </message>
    <message>
        <source>Standalone</source>
        <translation>Автономное</translation>
    </message>
    <message>
        <source>DGPS</source>
        <translation>DGPS</translation>
    </message>
    <message>
        <source>PPS</source>
        <translation>PPS</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Фиксированное</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Плавающее</translation>
    </message>
    <message>
        <source>Dead reckoning</source>
        <translation>Счисление пути</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручной ввод</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Симуляция</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Height, m</source>
        <translation>Высота, м</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>Age of differential corrections, s</source>
        <translation>Возраст дифференциальных поправок, с</translation>
    </message>
    <message>
        <source>Reference station ID</source>
        <translation>ID базовой станции</translation>
    </message>
    <message>
        <source>RMS horizontal / vertical, m</source>
        <translation>СКО в плане / по высоте, м</translation>
    </message>
    <message>
        <source>Relative humidity, %</source>
        <translation>Относительная влажность, %</translation>
    </message>
    <message>
        <source>Air temperature, %1C</source>
        <translation>Температура воздуха, %1C</translation>
    </message>
    <message>
        <source>Azimuth, %1</source>
        <translation>Азимут, %1</translation>
    </message>
    <message>
        <source>Velocity, km/h</source>
        <translation>Скорость, км/ч</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Время (UTC)</translation>
    </message>
    <message>
        <source>Date (UTC)</source>
        <translation>Дата (UTC)</translation>
    </message>
    <message>
        <source>Satellites in solution</source>
        <translation>Спутников в решении</translation>
    </message>
    <message>
        <source>PDOP</source>
        <translation>PDOP</translation>
    </message>
    <message>
        <source>HDOP</source>
        <translation>HDOP</translation>
    </message>
    <message>
        <source>VDOP</source>
        <translation>VDOP</translation>
    </message>
    <message>
        <source>proxy %1</source>
        <translation>прокси %1</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>The receiver has no position fix: the reference position was not changed</source>
        <translation>У приемника нет решения: опорная позиция не изменена</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>The receiver has no position fix: the starting point was not changed</source>
        <translation>У приемника нет решения: начальная точка не изменена</translation>
    </message>
    <message>
        <source>The value holds characters the receiver cannot take (Latin-1 only) and was not sent</source>
        <translation>Значение содержит символы, которые приемник не принимает (только Latin-1), и не отправлено</translation>
    </message>
    <message>
        <source>%1: only Latin characters are allowed</source>
        <translation>%1: допускаются только латинские символы</translation>
    </message>
    <message>
        <source>No serial port is chosen</source>
        <translation>Последовательный порт не выбран</translation>
    </message>
    <message>
        <source>Serial port %1 not found</source>
        <translation>Последовательный порт %1 не найден</translation>
    </message>
    <message>
        <source>Serial port %1 is busy: another program is using it</source>
        <translation>Последовательный порт %1 занят: его использует другая программа</translation>
    </message>
    <message>
        <source>Serial port %1 was closed before the last command had left: the device did not get it</source>
        <translation>Последовательный порт %1 закрыт раньше, чем ушла последняя команда: устройство ее не получило</translation>
    </message>
    <message>
        <source>No permission to open serial port %1</source>
        <translation>Нет прав на открытие последовательного порта %1</translation>
    </message>
    <message>
        <source>Serial port %1 was removed</source>
        <translation>Последовательный порт %1 был отключен</translation>
    </message>
    <message>
        <source>Serial port %1 is no longer available</source>
        <translation>Последовательный порт %1 больше недоступен</translation>
    </message>
    <message>
        <source>Can not read from serial port %1</source>
        <translation>Не удается прочитать данные из последовательного порта %1</translation>
    </message>
    <message>
        <source>Can not write to serial port %1: %2</source>
        <translation>Не удается записать данные в последовательный порт %1: %2</translation>
    </message>
    <message>
        <source>Serial port %1: %2</source>
        <translation>Последовательный порт %1: %2</translation>
    </message>
    <message>
        <source>The receiver refused the elevation mask</source>
        <translation>Приёмник не принял угол возвышения</translation>
    </message>
    <message>
        <source>There is no response from the receiver</source>
        <translation>Приёмник не отвечает</translation>
    </message>
    <message>
        <source>Stop logging before starting a new one!</source>
        <translation>Остановите запись, прежде чем начинать новую!</translation>
    </message>
    <message>
        <source>Cannot create the file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>Razero firmware file (*.img.gz)</source>
        <translation>Файл прошивки Razero (*.img.gz)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>RazeroModem</name>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
</context>
<context>
    <name>Rcv</name>
    <message>
        <source>Remote Receiver</source>
        <translation>Удаленный приемник</translation>
    </message>
</context>
<context>
    <name>ReceiverInfo</name>
    <message>
        <source>Receiver Info</source>
        <translation>Информация о приемнике</translation>
    </message>
    <message>
        <source>Modem Info</source>
        <translation>Информация о модеме</translation>
    </message>
</context>
<context>
    <name>ReceiverParams</name>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Порты</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>Survey</source>
        <translation>Съемка</translation>
    </message>
    <message>
        <source>Data Link</source>
        <translation>Передача данных</translation>
    </message>
</context>
<context>
    <name>Recent</name>
    <message>
        <source>Recent connections</source>
        <translation>Недавние соединения</translation>
    </message>
    <message>
        <source>Auto-send recent command</source>
        <translation>Автоотправка выбранной команды</translation>
    </message>
</context>
<context>
    <name>Recents</name>
    <message>
        <source>Recent servers</source>
        <translation>Недавние сервера</translation>
    </message>
</context>
<context>
    <name>RefStation</name>
    <message>
        <source>Interrupted by timeout</source>
        <translation>Прервано по тайм-ауту</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>AutoPos</source>
        <translation>Автоположение</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Message Set</source>
        <translation>Набор сообщений</translation>
    </message>
    <message>
        <source>RTCM3 =&gt; BT2</source>
        <translation>RTCM3 =&gt; BT2</translation>
    </message>
    <message>
        <source>The receiver refused the reference station id</source>
        <translation>Приёмник отклонил идентификатор базовой станции</translation>
    </message>
    <message>
        <source>There is no response from the receiver</source>
        <translation>Приёмник не отвечает</translation>
    </message>
    <message>
        <source>Reference Station position has been successfully set</source>
        <translation>Положение базовой станции успешно установлено</translation>
    </message>
    <message>
        <source>Unsuccessful attempt to set Reference Station position</source>
        <translation>Не удалось установить положение базовой станции</translation>
    </message>
    <message>
        <source>Messages has been successfully set</source>
        <translation>Сообщения успешно установлены</translation>
    </message>
    <message>
        <source>Unsuccessful attempt to send some messages</source>
        <translation>Не удалось отправить некоторые сообщения</translation>
    </message>
</context>
<context>
    <name>RemovalErrors</name>
    <message>
        <source>Failed to delete the file %1</source>
        <translation>Не удалось удалить файл %1</translation>
    </message>
    <message>
        <source>There is no response from the receiver</source>
        <translation>Нет ответа от приемника</translation>
    </message>
</context>
<context>
    <name>RemoveAll</name>
    <message>
        <source>Remove All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Are you sure to REMOVE ALL files in the list?</source>
        <translation>Вы уверены, что хотите УДАЛИТЬ ВСЕ файлы из списка?</translation>
    </message>
    <message>
        <source>Removing...</source>
        <translation>Удаление...</translation>
    </message>
    <message>
        <source>Removing interrupted by user</source>
        <translation>Удаление прервано пользователем</translation>
    </message>
</context>
<context>
    <name>Reset</name>
    <message>
        <source>Reboot Receiver</source>
        <translation>Перезагрузить приемник</translation>
    </message>
    <message>
        <source>Are you sure to reboot the receiver?</source>
        <translation>Вы действительно хотите перезагрузить приемник?</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Are you sure to reboot the modem?</source>
        <translation>Вы действительно хотите перезагрузить модем?</translation>
    </message>
    <message>
        <source>Can not restart modem</source>
        <translation>Не удается перезагрузить модем</translation>
    </message>
</context>
<context>
    <name>ResetButton</name>
    <message>
        <source>Reset Receiver</source>
        <translation>Перезагрузка приемника</translation>
    </message>
    <message>
        <source>Are you sure to reset the receiver?</source>
        <translation>Вы действительно хотите перезагрузить приемник?</translation>
    </message>
</context>
<context>
    <name>ResetReceiver</name>
    <message>
        <source>Reboot</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Are you sure to REBOOT the receiver?</source>
        <translation>Вы действительно хотите ПЕРЕЗАГРУЗИТЬ приемник?</translation>
    </message>
    <message>
        <source>Reset to Factory Settings</source>
        <translation>Сброс к заводским настройкам</translation>
    </message>
    <message>
        <source>Are you sure to RESET the receiver to FACTORY SETTINGS?</source>
        <translation>Вы действительно хотите СБРОСИТЬ приемник к ЗАВОДСКИМ НАСТРОЙКАМ?</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Are you sure to SHUT DOWN the receiver?</source>
        <translation>Вы действительно хотите ВЫКЛЮЧИТЬ приемник?</translation>
    </message>
    <message>
        <source>Fast Restart</source>
        <translation>Быстрый перезапуск</translation>
    </message>
    <message>
        <source>Are you sure to RESTART the firmware?</source>
        <translation>Вы действительно хотите ПЕРЕЗАПУСТИТЬ прошивку?</translation>
    </message>
    <message>
        <source>Receiver is turned off</source>
        <translation>Приемник выключен</translation>
    </message>
    <message>
        <source>Are you sure to reboot the receiver?</source>
        <translation>Вы действительно хотите перезагрузить приемник?</translation>
    </message>
</context>
<context>
    <name>Rover</name>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>RTCM3</source>
        <translation>RTCM3</translation>
    </message>
    <message>
        <source>RTCM</source>
        <translation>RTCM</translation>
    </message>
    <message>
        <source>CMR</source>
        <translation>CMR</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Compass</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Generic</translation>
    </message>
    <message>
        <source>Rover mode set successfully</source>
        <translation>Режим ровера успешно установлен</translation>
    </message>
    <message>
        <source>Rover mode not set due to incorrent values</source>
        <translation>Режим ровера не установлен: неверные значения</translation>
    </message>
    <message>
        <source>Rover mode were not set due to the lack of response from the receiver</source>
        <translation>Режим ровера не установлен: приёмник не отвечает</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Позиционирование</translation>
    </message>
    <message>
        <source>RTK</source>
        <translation>RTK</translation>
    </message>
    <message>
        <source>DGPS</source>
        <translation>DGPS</translation>
    </message>
</context>
<context>
    <name>Satellites</name>
    <message>
        <source>Table</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Skyplot</source>
        <translation>Небосвод</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>SaveFolderDialog</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>ScatterPlot</name>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Scatter plot logging was interrupted after the specified time</source>
        <translation>Ведение диаграммы рассевания было прервано по истечении максимального времени слежения</translation>
    </message>
    <message>
        <source>Interrupted by timeout</source>
        <translation>Прервано по таймауту</translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation>Диаграмма рассеивания</translation>
    </message>
</context>
<context>
    <name>ScriptsButton</name>
    <message>
        <source>Scripts</source>
        <translation>Скрипты</translation>
    </message>
</context>
<context>
    <name>SectionDelegate</name>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>AZ</source>
        <translation>АЗ</translation>
    </message>
    <message>
        <source>EL</source>
        <translation>ВЗ</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>Send</name>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>Server</name>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Port value must be no greater than %1</source>
        <translation>Значение порта не должно превышать %1</translation>
    </message>
    <message>
        <source>Port value must be no less than %1</source>
        <translation>Значение порта не должно быть меньше %1</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>PTP</source>
        <translation>PTP</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>File duration must be no greater than %1</source>
        <translation>Длительность файла должна быть не больше %1</translation>
    </message>
    <message>
        <source>File duration must be no less than %1</source>
        <translation>Длительность файла должна быть не меньше %1</translation>
    </message>
</context>
<context>
    <name>SignalList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>EL</source>
        <translation>ВЗ</translation>
    </message>
    <message>
        <source>AZ</source>
        <translation>АЗ</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>СТ</translation>
    </message>
</context>
<context>
    <name>SingleSelection</name>
    <message>
        <source>Single selection for both Rx/Tx modes</source>
        <translation>Общий выбор для Rx и Tx режимов</translation>
    </message>
</context>
<context>
    <name>Sisnet</name>
    <message>
        <source>SISNeT</source>
        <translation>SISNeT</translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>Slot</source>
        <translation>Слот</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
</context>
<context>
    <name>SourceTable</name>
    <message>
        <source>Source Table</source>
        <translation>Список точек</translation>
    </message>
</context>
<context>
    <name>StartButton</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выключен</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>подключён</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>не подключён</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Порты</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
</context>
<context>
    <name>StopButton</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Are you sure to stop logging?</source>
        <translation>Вы уверены, что хотите остановить запись?</translation>
    </message>
</context>
<context>
    <name>Survey</name>
    <message>
        <source>Base</source>
        <translation>База</translation>
    </message>
    <message>
        <source>Rover</source>
        <translation>Ровер</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Позиционирование</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Антенна</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
</context>
<context>
    <name>Tcp</name>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выходные данные</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Last connection</source>
        <translation>Последнее соединение</translation>
    </message>
    <message>
        <source>Current connection</source>
        <translation>Текущее соединение</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Слот %1</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Scatter Plot</source>
        <translation>Диаграмма рассеивания</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Firmware Loader</source>
        <translation>Загрузчик прошивки</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Distance to Last</source>
        <translation>Расстояние до позиции</translation>
    </message>
    <message>
        <source>Ntrip Client</source>
        <translation>Ntrip клиент</translation>
    </message>
    <message>
        <source>Razero Modem</source>
        <translation>Модем Razero</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>Total files: </source>
        <translation>Количество файлов: </translation>
    </message>
</context>
<context>
    <name>Uhf</name>
    <message>
        <source>Frequency must be no greater than %1 MHz</source>
        <translation>Частота должна быть не больше %1 MHz</translation>
    </message>
    <message>
        <source>Frequency must be no less than %1 MHz</source>
        <translation>Частота должна быть не меньше %1 MHz</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source> uploading...</source>
        <translation> загрузка...</translation>
    </message>
</context>
<context>
    <name>UpperCase</name>
    <message>
        <source>Always send the command in uppercase</source>
        <translation>Всегда отправлять команду в верхнем регистре</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
</context>
<context>
    <name>Wifi</name>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
</context>
<context>
    <name>Wlan</name>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>TCP Slot 0</source>
        <translation>TCP Slot 0</translation>
    </message>
    <message>
        <source>TCP Slot 1</source>
        <translation>TCP Slot 1</translation>
    </message>
    <message>
        <source>TCP Slot 2</source>
        <translation>TCP Slot 2</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Точка доступа</translation>
    </message>
</context>
<context>
    <name>Xyz</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
</context>
<context>
    <name>connection::Model</name>
    <message>
        <source>Serial Port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
</context>
<context>
    <name>connection::model::port::Bluetooth</name>
    <message>
        <source>Scan Devices</source>
        <translation>Сканировать</translation>
    </message>
</context>
<context>
    <name>model::ReconnectWaiter</name>
    <message>
        <source>Reconnect in %1s ...</source>
        <translation>Повторное соединение через %1 с ...</translation>
    </message>
</context>
<context>
    <name>razero::Protocol</name>
    <message>
        <source>The receiver's answer to %1 was not read: it is longer than %2 bytes</source>
        <translation>Ответ приемника на %1 не прочитан: он длиннее %2 байт</translation>
    </message>
</context>
<context>
    <name>razero::data::files::list::Download</name>
    <message>
        <source>Download: the receiver redirects to %1, which is not followed</source>
        <translation>Скачивание: приемник перенаправляет на %1, переход не выполняется</translation>
    </message>
</context>
<context>
    <name>razero::data::files::session::data::EmmMode</name>
    <message>
        <source>Stop record file</source>
        <translation>Остановить запись файла</translation>
    </message>
    <message>
        <source>Erase oldest file</source>
        <translation>Удалить самый старый файл</translation>
    </message>
    <message>
        <source>Storage overflow action</source>
        <translation>Переполнение памяти</translation>
    </message>
</context>
<context>
    <name>razero::data::files::session::data::FnameMode</name>
    <message>
        <source>Ordinal number</source>
        <translation>Порядковый номер</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>File name suffix</source>
        <translation>Суффикс имени файла</translation>
    </message>
</context>
<context>
    <name>razero::data::tools::fw_loader::DownloadFile</name>
    <message>
        <source>The firmware server redirects to %1, which is not followed</source>
        <translation>Сервер прошивки перенаправляет на %1, переход не выполняется</translation>
    </message>
</context>
<context>
    <name>razero::model::files::list::Download</name>
    <message>
        <source>Download: not a valid file name</source>
        <translation>Скачивание: недопустимое имя файла</translation>
    </message>
    <message>
        <source>Download: not a valid folder</source>
        <translation>Скачивание: недопустимая папка</translation>
    </message>
</context>
<context>
    <name>razero_modem::data::Params</name>
    <message>
        <source>Can not read the modem configuration</source>
        <translation>Не удается прочитать конфигурацию модема</translation>
    </message>
</context>
<context>
    <name>razero_modem::data::tools::Xmodem</name>
    <message>
        <source>The modem cancelled the upload</source>
        <translation>Модем прервал загрузку</translation>
    </message>
    <message>
        <source>The modem did not ask for the firmware</source>
        <translation>Модем не запросил прошивку</translation>
    </message>
    <message>
        <source>The connection was closed during the upload</source>
        <translation>Соединение закрыто во время загрузки</translation>
    </message>
    <message>
        <source>Can not read the firmware file</source>
        <translation>Не удается прочитать файл прошивки</translation>
    </message>
    <message>
        <source>The modem did not confirm the end of the upload after %1 tries</source>
        <translation>Модем не подтвердил окончание загрузки после %1 попыток</translation>
    </message>
    <message>
        <source>Block %1 was not accepted after %2 tries</source>
        <translation>Блок %1 не принят после %2 попыток</translation>
    </message>
    <message>
        <source>The line to the modem does not fall silent</source>
        <translation>Линия связи с модемом не затихает</translation>
    </message>
</context>
<context>
    <name>razero_modem::model::tools::FwLoader</name>
    <message>
        <source>Firmware upload is only possible over a serial port</source>
        <translation>Загрузка прошивки возможна только через последовательный порт</translation>
    </message>
    <message>
        <source>Can not read the firmware file %1</source>
        <translation>Не удается прочитать файл прошивки %1</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty</source>
        <translation>Файл прошивки %1 пуст</translation>
    </message>
</context>
<context>
    <name>receiver::data::tools::ntrip::Client</name>
    <message>
        <source>the source table is larger than %1 rows or %2 MiB</source>
        <translation>таблица источников больше %1 строк или %2 МиБ</translation>
    </message>
</context>
<context>
    <name>receiver::data::tools::ntrip::client::PlainGet</name>
    <message>
        <source>no HTTP response</source>
        <translation>нет HTTP ответа</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Операция отменена</translation>
    </message>
</context>
<context>
    <name>settings::model::about::Protocols</name>
    <message>
        <source>Razero receiver</source>
        <translation>Приемник Razero</translation>
    </message>
    <message>
        <source>Razero modem</source>
        <translation>Модем Razero</translation>
    </message>
</context>
<context>
    <name>settings::model::satellites::Helper</name>
    <message>
        <source>Other</source>
        <translation>Другие</translation>
    </message>
    <message>
        <source>%1 (%2/%3)</source>
        <translation>%1 (%2/%3)</translation>
    </message>
</context>
<context>
    <name>settings::model::terminal::EndLine</name>
    <message>
        <source>Sign</source>
        <translation>Знак</translation>
    </message>
</context>
<context>
    <name>settings::model::terminal::recent::Commands</name>
    <message>
        <source>Recent commands</source>
        <translation>Последние команды</translation>
    </message>
</context>
<context>
    <name>utils::Format</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 Б</translation>
    </message>
</context>
<context>
    <name>utils::Title</name>
    <message>
        <source>Elevation Mask, %1</source>
        <translation>Угол возвышения, %1</translation>
    </message>
</context>
</TS>
