<?php
$s = 'It\'s'; function afterSingle() {}
$t = "say \"hi\""; function afterDouble() {}
$u = 'ends with backslash\\'; function afterBackslash() {}
echo <<<EOT
function notOne() { $notVar }
EOT;
function afterHeredoc() {}
echo <<<'NOW'
class NotAClass {}
NOW;
echo <<<"QUOTED"
    function notEither() {}
    QUOTED;
function afterNowdoc() {}
// a comment ?> <p>html</p> <?php function afterLineComment() {}
# another ?><?php function afterHashComment() {}
/* block with function notInside() {} */ function afterBlock() {}
#[Attribute] function afterAttribute() {}
#[Route('/a[b]', methods: ['GET'])] function afterNestedAttribute() {}
