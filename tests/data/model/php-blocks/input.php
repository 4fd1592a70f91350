<html>
<p>It's an apostrophe in HTML</p>
<?php function first() {} ?>
<p>Another one's here</p>
<?php function second() { ?>
  <p>don't {{ count braces "here" </p>
<?php } ?><?php function third() {}
class Page {
    function head() { ?><title>It's { here</title><?php }
    var $title = 't';
}
?>
<p>$notVar = 1; class NotClass {}</p>
<?php print "x"?>It's<?php function afterQuoteAndClose() {}
