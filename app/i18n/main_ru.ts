<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
    <name>Language</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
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
    <name>Send</name>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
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
</TS>
