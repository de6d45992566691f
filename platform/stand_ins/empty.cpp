// The source of each stand-in library that only has to exist under its name.
