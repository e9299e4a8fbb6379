// Keeps the library buildable until it has sources of its own; removed once it does.
