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
    <name>Additional</name>
    <message>
        <source>Reboot Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ntrip Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot Modem</source>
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
    <message>
        <source>Antenna</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArrivedData</name>
    <message>
        <source>Arrived Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Date (Local)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Averaging</name>
    <message>
        <source>Reference Position Averaging</source>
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
    <message>
        <source>UHF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wlan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Led</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not read the modem configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no last connection</source>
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
    <name>CancelButton</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to stop logging WITHOUT saving?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Changes</name>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog box was auto closed by timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem parameters have been saved successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem parameters have not been saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTRIP Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTRIP Server</source>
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
    <name>Common</name>
    <message>
        <source>Elevation cut-off, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be in the range %2%4..%3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Serial Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigButton</name>
    <message>
        <source>Config</source>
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
    <name>ControlPanel</name>
    <message>
        <source>Stop record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Coordinates</name>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corrections</name>
    <message>
        <source>Corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nmea (GGA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nmea period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ntrip version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Current</name>
    <message>
        <source>Default message set period, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop default message set on close file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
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
    <message>
        <source>Additionally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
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
    <name>DistToLast</name>
    <message>
        <source>AutoPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted by timeout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> coping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: not a valid file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owerwrite file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> downloading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Download_lin</name>
    <message>
        <source>Owerwrite file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Download_win</name>
    <message>
        <source>Razero files (*.rtcm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unexpected responses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormatError</name>
    <message>
        <source>An unexpected format was detected in the receiver firmware commands.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FwLoader</name>
    <message>
        <source>In case of any errors when uploading the firmware, use the &quot;Terminal&quot; mode. You can enable this mode on the &quot;About&quot; panel in the &quot;Additionally&quot; section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: firmware upload is only possible when connected via serial port</source>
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
    <message>
        <source>Altitude</source>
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
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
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
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed Time, sec (ET)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time elapsed since receiving last message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received Messages (RM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt Messages (CM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Quality, % (LQ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Latency, sec (LT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Period, sec (OP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output period of corrections being received from reference station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset, s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Height</name>
    <message>
        <source>Height, scatter%1%2 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (UTC), duration%1%2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height, m</source>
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
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (UTC)</source>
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
    <name>Ip</name>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTU must be no greater than 16384</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTU must be no less than 128</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lan</name>
    <message>
        <source>DynDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS</source>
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
        <source>Created (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nmea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mount point may not hold &quot;,&quot;, &quot;$&quot; or a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RxMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TxMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListPanel</name>
    <message>
        <source>The current firmware implementation does not allow viewing a large number of files in the list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Logfiles</name>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AFRM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Records</source>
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
    <name>Map</name>
    <message>
        <source>Elevation cut-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be in the range %2%4..%3%4</source>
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
    <message>
        <source>Data Link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Memory</name>
    <message>
        <source>Free Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bytes</source>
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
    <message>
        <source>Option Authorization File</source>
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
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset, s</source>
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
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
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
    <name>Offsets</name>
    <message>
        <source>Offsets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker to Antenna Phase Center (APC) Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker to the Antenna Reference Point (ARP) Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L1 APC to L2 APC Offset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenFileButton</name>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware is uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Razero Modem FW files (*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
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
    <message>
        <source>Message Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Params</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes</source>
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
    <name>Plane</name>
    <message>
        <source>%1, scatter%2%3 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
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
    <name>Position</name>
    <message>
        <source>Reference Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna Phase Center Position (APC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna Reference Point Position (ARP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The height must be a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Positioning</name>
    <message>
        <source>Elevation mask must be no greater than 90%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite System</source>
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
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Process</name>
    <message>
        <source>Distance 2D, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance 3D, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Size, B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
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
    <message>
        <source>Copying interrupted by user</source>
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
    <message>
        <source>The port or message name holds a comma, a dollar sign, a line break or a control character and was not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: not network connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: not a valid file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: not a valid receiver address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: the receiver answered with the HTTP status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File duration, min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file prefix may not hold &quot;,&quot;, &quot;$&quot;, &quot;*&quot; or a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNSS Board ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNSS FW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U-Boot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Induction, %1T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration, g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature, %1C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure, mmHg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative Humidity, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Humidity, g/m%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dew Point, %1C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixing Ration, g/kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Humidity, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery capacity, Ah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discharge current, mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full discharge time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite Signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Fix Data and Undulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Track Made Good and Speed Relative to the Ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude and Longitude of Present Vessel Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC Time and Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS DOP and Active Satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Satellites in View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Specific Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position error statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barometric Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L1-Only GPS RTK Observables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended L1-Only GPS RTK Observables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L1/L2 GPS RTK Observables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended L1/L2 GPS RTK Observables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTK Base Station ARP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Station ARP with Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Antenna Descriptor and Setup Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L1-Only GLONASS RTK Observables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended L1-Only GLONASS RTK Observables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended L1/L2 GLONASS RTK Observables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Ephemerides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLONASS Ephemerides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver and Antenna Descriptors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BDS Ephemerides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QZSS Ephemerides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galileo F/NAV Ephemerides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galileo I./NAV Ephemerides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS MSM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS MSM4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS MSM5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS MSM7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLONASS MSM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLONASS MSM4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLONASS MSM5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLONASS MSM7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galileo MSM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galileo MSM4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galileo MSM5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galileo MSM7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS MSM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS MSM4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS MSM5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS MSM7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QZSS MSM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QZSS MSM4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QZSS MSM5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QZSS MSM7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BeiDou MSM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BeiDou MSM4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BeiDou MSM5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BeiDou MSM7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLONASS L1 and L2 Code-Phase Biases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite is used to calculate the position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite is NOT used to calculate the position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low signal-to-noise ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ephemeris is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undescribed status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be copied to the same directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be written to the chosen folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware server answered with the status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sending Format parameter was failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sending Format parameter was canceled by timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incorrect GGA response, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no GGA response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Select image arhive file on your disk. Make sure the file matches your receiver model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Reboot the receiver to install the firmware. It may take a few minutes. The receiver will be unavailable at the moment. You must be connected to the receiver by COM/USB. Otherwise, restart the receiver manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING! To boot properly, close all file managers with a connected USB drive before restarting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Select the receiver as one of the USB drive (~130MB, root folder) to upload the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching Razero receiver...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Razero receiver found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching Razero UHF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Razero UHF found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: line breaks and control characters are not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass Phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bootloader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Digital, %1C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature RF, %1C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rssi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8v4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UHF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBaud Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX, MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX, MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Low Bound, MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Upper Bound, MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Slot0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Slot1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Slot2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the script %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size more than 100 Kb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value holds a line break or a control character and was not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value holds a comma, a line break or a control character and was not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the mount point may hold no space or control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ntrip Client: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no HTTP response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the mount point does not exist (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect bluetooth initialization: name = %1, address = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 searching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected device is not Zavo Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BluetoothLE: Invalid service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a Zavo Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect proxy port: %1 (expected a number from 1 to 65535)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect port: %1 (expected a number from 1 to 65535)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to %1:%2 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the host: %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standalone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DGPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead reckoning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age of differential corrections, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference station ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RMS horizontal / vertical, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative humidity, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air temperature, %1C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity, km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites in solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VDOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proxy %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver has no position fix: the reference position was not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver has no position fix: the starting point was not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value holds characters the receiver cannot take (Latin-1 only) and was not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: only Latin characters are allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port is chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port %1 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port %1 is busy: another program is using it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permission to open serial port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port %1 was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port %1 is no longer available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not read from serial port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write to serial port %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver refused the elevation mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no response from the receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop logging before starting a new one!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Razero firmware file (*.img.gz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RazeroModem</name>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rcv</name>
    <message>
        <source>Remote Receiver</source>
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
    <message>
        <source>Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Survey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recent</name>
    <message>
        <source>Recent connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-send recent command</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recents</name>
    <message>
        <source>Recent servers</source>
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
    <name>RemovalErrors</name>
    <message>
        <source>Failed to delete the file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no response from the receiver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveAll</name>
    <message>
        <source>Remove All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to REMOVE ALL files in the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing interrupted by user</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reset</name>
    <message>
        <source>Reboot Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to reboot the receiver?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to reboot the modem?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not restart modem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResetButton</name>
    <message>
        <source>Reset Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to reset the receiver?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResetReceiver</name>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to REBOOT the receiver?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Factory Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to RESET the receiver to FACTORY SETTINGS?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to SHUT DOWN the receiver?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to RESTART the firmware?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver is turned off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to reboot the receiver?</source>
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
    <message>
        <source>Positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DGPS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Satellites</name>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skyplot</source>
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
    <name>ScatterPlot</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scatter plot logging was interrupted after the specified time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted by timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scatter Plot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptsButton</name>
    <message>
        <source>Scripts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SectionDelegate</name>
    <message>
        <source>SNR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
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
    <name>Server</name>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port value must be no greater than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port value must be no less than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>File duration must be no greater than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File duration must be no less than %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignalList</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ST</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleSelection</name>
    <message>
        <source>Single selection for both Rx/Tx modes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sisnet</name>
    <message>
        <source>SISNeT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceTable</name>
    <message>
        <source>Source Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartButton</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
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
    <name>StopButton</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to stop logging?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Survey</name>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tcp</name>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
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
    <message>
        <source>Slot %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Scatter Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Loader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ntrip Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Razero Modem</source>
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
    <name>Uhf</name>
    <message>
        <source>Frequency must be no greater than %1 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency must be no less than %1 MHz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> uploading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpperCase</name>
    <message>
        <source>Always send the command in uppercase</source>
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
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wlan</name>
    <message>
        <source>Access Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Slot 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Slot 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Slot 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Xyz</name>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>connection::Model</name>
    <message>
        <source>Serial Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>connection::model::port::Bluetooth</name>
    <message>
        <source>Scan Devices</source>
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
    <name>razero::Protocol</name>
    <message>
        <source>The receiver's answer to %1 was not read: it is longer than %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>razero::data::files::list::Download</name>
    <message>
        <source>Download: the receiver redirects to %1, which is not followed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>razero::data::files::session::data::EmmMode</name>
    <message>
        <source>Stop record file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase oldest file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage overflow action</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>razero::data::files::session::data::FnameMode</name>
    <message>
        <source>Ordinal number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name suffix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>razero::data::tools::fw_loader::DownloadFile</name>
    <message>
        <source>The firmware server redirects to %1, which is not followed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>razero::model::files::list::Download</name>
    <message>
        <source>Download: not a valid file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: not a valid folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>razero_modem::data::tools::Xmodem</name>
    <message>
        <source>The modem cancelled the upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The modem did not ask for the firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection was closed during the upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not read the firmware file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The modem did not confirm the end of the upload after %1 tries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1 was not accepted after %2 tries</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>razero_modem::model::tools::FwLoader</name>
    <message>
        <source>Firmware upload is only possible over a serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not read the firmware file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file %1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>receiver::data::tools::ntrip::Client</name>
    <message>
        <source>the source table is larger than %1 rows or %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>receiver::data::tools::ntrip::client::PlainGet</name>
    <message>
        <source>no HTTP response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation canceled</source>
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
<context>
    <name>utils::Format</name>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>utils::Title</name>
    <message>
        <source>Elevation Mask, %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
