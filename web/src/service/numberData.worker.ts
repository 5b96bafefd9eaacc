// Making a number format loads the engine's number data, which the page's own thread then finds loaded.
new Intl.NumberFormat("en-US").format(1);
close();
