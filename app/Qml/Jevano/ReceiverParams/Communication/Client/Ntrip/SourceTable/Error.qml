import "../../../../../../Components/SourceTable" as CSourceTable

// The error lines of the source table, one short row each.
CSourceTable.Error {}
