<?php
define('LIMIT', 10);
define('NOEND', 1)
define('ONE', 1);define('TWO', 2);
define('UA', 'a; b');
define(
    'SPLIT',
    1
);
define( "SPACED" , 3 );
define('X_Y' . 'Z', 4);
echo "define('INSTRING', 5);";
define('AFTER', 6); define('NOSEMI', 7) ?>
<?php define('LAST', 8);
