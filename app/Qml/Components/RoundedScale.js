.pragma library

// Corner radii of the Material rounded scales (Material.SmallScale and the
// rest), which the Qt 6.4 Material style does not have: a component's own
// `roundedScale` property holds one of these and is drawn as that radius.
var NotRounded = 0
var ExtraSmallScale = 4
var SmallScale = 8
var MediumScale = 12
var LargeScale = 16
var ExtraLargeScale = 28
