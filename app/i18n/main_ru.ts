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
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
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
</context>
<context>
    <name>ListPanel</name>
    <message>
        <source>The current firmware implementation does not allow viewing a large number of files in the list</source>
        <translation>Текущая реализация прошивки не позволяет просматривать большое количество файлов в списке</translation>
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
    <name>Toolbar</name>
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
    <name>Reset</name>
    <message>
        <source>Reboot Receiver</source>
        <translation>Перезагрузить приемник</translation>
    </message>
    <message>
        <source>Are you sure to reboot the receiver?</source>
        <translation>Вы действительно хотите перезагрузить приемник?</translation>
    </message>
</context>
</TS>
