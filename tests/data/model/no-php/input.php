<html>
<body>
<p>It's a page with class Foo { } and function bar() { } and $x = 1; but no code.</p>
<p>define('X', 1); include 'a.php';</p>
</body>
</html>
