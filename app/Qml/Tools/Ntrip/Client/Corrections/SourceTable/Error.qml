import "../../../../../Components/SourceTable" as CSourceTable

// The lines of a source-table answer that held no stream (or the failure of
// the request), one per row.
CSourceTable.Error {}
