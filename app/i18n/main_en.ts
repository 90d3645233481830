<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Adc</name>
    <message>
        <source>ADC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Antenna</name>
    <message>
        <source>Used range: [%1..%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heigth must be in the range [%1..%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descriptor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup ID must be in the range [%1..%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna parameters were not set due to incorrent values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna parameters were not set due to the lack of response from the receiver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseWindow</name>
    <message>
        <source>ViziziZIDU</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Block</name>
    <message>
        <source>About Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to parse the receiver response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no response from the receiver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Bluetooth</name>
    <message>
        <source>There is no response from the receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not switch bluetooth mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not set bluetooth name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Stop logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectButton</name>
    <message>
        <source>Select connection parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>New connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent connections</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Delegate</name>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Delete</name>
    <message>
        <source>Delete file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ethernet</name>
    <message>
        <source>An unexpected format was detected in the receiver firmware commands.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Geo</name>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude must be in the range [%1..%2]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period, s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Id</name>
    <message>
        <source>Ref Id must be no greater than 4095</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref Id must be no less than 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoLine</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Magnetic</name>
    <message>
        <source>Magnetic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Meas</name>
    <message>
        <source>Navigation Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autorization options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Stop logging before closing the connection!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageSet</name>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; none &gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period, s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi/Connect: failed to set parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi/Connect: there is no response from the receiver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>New</name>
    <message>
        <source>New connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoData</name>
    <message>
        <source>No Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tcp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTCM MSM Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Password</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Port</name>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Power</name>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi/Power: failed to set parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi/Power: there is no response from the receiver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading interrupted by user</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Protocols</name>
    <message>
        <source>Provided protocols in default mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; none &gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>A suitable receiver was not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiverInfo</name>
    <message>
        <source>Modem Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiverParams</name>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recent</name>
    <message>
        <source>Recent connections</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefStation</name>
    <message>
        <source>Interrupted by timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTCM3 =&gt; BT2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver refused the reference station id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no response from the receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Station position has been successfully set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsuccessful attempt to set Reference Station position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages has been successfully set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsuccessful attempt to send some messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rover</name>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTCM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTCM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rover mode set successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rover mode not set due to incorrent values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rover mode were not set due to the lack of response from the receiver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFolderDialog</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Send</name>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Last connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>Total files: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wifi</name>
    <message>
        <source>An unexpected format was detected in the receiver firmware commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>model::ReconnectWaiter</name>
    <message>
        <source>Reconnect in %1s ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settings::model::about::Protocols</name>
    <message>
        <source>Razero receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Razero modem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settings::model::satellites::Helper</name>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2/%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settings::model::terminal::EndLine</name>
    <message>
        <source>Sign</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settings::model::terminal::recent::Commands</name>
    <message>
        <source>Recent commands</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
