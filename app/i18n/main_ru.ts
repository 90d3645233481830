<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
    <name>Delegate</name>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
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
</context>
<context>
    <name>Info</name>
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
    <name>Language</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>List</name>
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
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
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
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Downloading interrupted by user</source>
        <translation>Скачивание прервано пользователем</translation>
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
    <name>Recents</name>
    <message>
        <source>Recent servers</source>
        <translation>Недавние сервера</translation>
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
</context>
<context>
    <name>SourceTable</name>
    <message>
        <source>Source Table</source>
        <translation>Список точек</translation>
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
    <name>Adc</name>
    <message>
        <source>ADC</source>
        <translation type="unfinished"></translation>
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
    <name>Host</name>
    <message>
        <source>Host</source>
        <translation>Адрес</translation>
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
    <name>New</name>
    <message>
        <source>New connection</source>
        <translation>Новое соединение</translation>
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
    <name>Port</name>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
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
    <name>Recent</name>
    <message>
        <source>Recent connections</source>
        <translation>Недавние соединения</translation>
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
    <name>Title</name>
    <message>
        <source>Last connection</source>
        <translation>Последнее соединение</translation>
    </message>
    <message>
        <source>Current connection</source>
        <translation>Текущее соединение</translation>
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
    <name>QObject</name>
    <message>
        <source>Scan Devices</source>
        <translation>Сканировать</translation>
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
</context>
<context>
    <name>model::ReconnectWaiter</name>
    <message>
        <source>Reconnect in %1s ...</source>
        <translation>Повторное соединение через %1 с ...</translation>
    </message>
</context>
</TS>
