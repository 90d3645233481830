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
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Period, s</source>
        <translation>Период, с</translation>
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
    <name>Ethernet</name>
    <message>
        <source>An unexpected format was detected in the receiver firmware commands.</source>
        <translation>Обнаружен неожиданный формат команд прошивки приёмника.</translation>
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
    <name>List</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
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
    <name>Meas</name>
    <message>
        <source>Navigation Data</source>
        <translation>Навигационные данные</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Датчики</translation>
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
    <name>NoData</name>
    <message>
        <source>No Data</source>
        <translation>Нет данных</translation>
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
</context>
<context>
    <name>Status</name>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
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
    <name>Weather</name>
    <message>
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
</context>
<context>
    <name>Wifi</name>
    <message>
        <source>An unexpected format was detected in the receiver firmware commands.</source>
        <translation>Обнаружен неожиданный формат команд прошивки приёмника.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
</context>
</TS>
