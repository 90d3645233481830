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
        <source>Reboot Modem</source>
        <translation>Перезагрузка модема</translation>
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
        <translation>Route</translation>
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
    <name>Host</name>
    <message>
        <source>Host</source>
        <translation>Адрес</translation>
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
</context>
<context>
    <name>InfoLine</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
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
    <name>Login</name>
    <message>
        <source>Login</source>
        <translation>Имя</translation>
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
    <name>New</name>
    <message>
        <source>New connection</source>
        <translation>Новое соединение</translation>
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
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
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
    <name>Port</name>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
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
        <source>Searching Razero UHF...</source>
        <translation>Поиск Razero UHF...</translation>
    </message>
    <message>
        <source>Razero UHF found</source>
        <translation>Razero UHF найден</translation>
    </message>
    <message>
        <source>%1: line breaks and control characters are not allowed</source>
        <translation>%1: переводы строк и управляющие символы недопустимы</translation>
    </message>
    <message>
        <source>%1: only Latin characters are allowed</source>
        <translation>%1: допускаются только латинские символы</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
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
        <translation>Info</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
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
        <translation>Route</translation>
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
        <source>Revision</source>
        <translation>Revision</translation>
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
    <name>Recent</name>
    <message>
        <source>Recent connections</source>
        <translation>Недавние соединения</translation>
    </message>
</context>
<context>
    <name>Reset</name>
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
    <name>Tools</name>
    <message>
        <source>Additional</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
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
</TS>
